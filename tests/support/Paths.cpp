/*
 * Joins each name to a folder that the build defines as a string literal, since the macro is
 * pasted onto "/".
 */
#include "support/Paths.h"

namespace test {

std::string ProgramPath(const std::string& name) { return ZUB5_PROGRAM_DIR "/" + name; }
std::string FixturePath(const std::string& name) { return ZUB5_FIXTURE_DIR "/" + name; }
std::string SourcePath(const std::string& name) { return ZUB5_SOURCE_DIR "/" + name; }

}  // namespace test
