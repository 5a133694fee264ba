/*
 * Lets time pass in the game, either for a given span or until an object appears or is gone. The
 * last two share Await, which takes the wanted state as a flag.
 */
#include "drive/Commands.h"

namespace drive {
namespace {

using engine::Json;

void Step(Driver& driver, Arguments& arguments, Json&) { driver.Run(arguments.Seconds()); }

void Await(Driver& driver, Arguments& arguments, bool active) {
  const std::string& path = arguments.Text();
  const double seconds = arguments.HasMore() ? arguments.Seconds() : Driver::kPatience;
  // The path is looked up anew at each check, since frames may create or destroy the object.
  driver.RunUntil([&] { return (driver.Find(path) != nullptr) == active; }, seconds,
                  '"' + path + (active ? "\" is not active" : "\" is still active"));
}

void Until(Driver& driver, Arguments& arguments, Json&) { Await(driver, arguments, true); }
void Gone(Driver& driver, Arguments& arguments, Json&) { Await(driver, arguments, false); }

const Commands kCommands{
    {"step", "SECONDS", Step},
    {"until", "PATH [SECONDS]", Until},
    {"gone", "PATH [SECONDS]", Gone},
};

}  // namespace
}  // namespace drive
