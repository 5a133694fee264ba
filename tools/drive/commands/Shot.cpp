/*
 * Encodes the driver's picture as PNG and writes it to FILE, resolved against the working
 * directory.
 */
#include "drive/Commands.h"
#include "engine/io/Files.h"

namespace drive {
namespace {

void Shot(Driver& driver, Arguments& arguments, engine::Json&) {
  engine::ReplaceFile(std::filesystem::absolute(arguments.Text()), engine::EncodePng(driver.Shot()));
}

const Commands kCommands{{"shot", "FILE", Shot}};

}  // namespace
}  // namespace drive
