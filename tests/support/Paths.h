#pragma once

#include <string>

namespace test {

// One of the built programs, such as "zub5".
std::string ProgramPath(const std::string& name);
// A file or folder under tests/fixtures.
std::string FixturePath(const std::string& name);
// A file of the project, from its top folder.
std::string SourcePath(const std::string& name);

}  // namespace test
