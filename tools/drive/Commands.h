#pragma once

#include <iosfwd>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "engine/io/Json.h"

namespace drive {

// Something that the driver can be told to do. It adds its findings to `answer`, and fails by throwing.
struct Command {
  std::string_view name;
  std::string_view usage;  // As Arguments takes it.
  void (*run)(Driver& driver, Arguments& arguments, engine::Json& answer);
};

// Adds commands to the one table. Each file under commands/ ends with a constant of this class.
class Commands {
 public:
  Commands(std::initializer_list<Command> commands);
};

// Answers each line of `in` with a line of JSON on `out`, until the input ends. Blank lines and comments get
// no answer.
void Serve(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace drive
