#include "drive/Monkey.h"
#include "drive/Commands.h"

namespace drive {
namespace {

using engine::Json;

// A failure's message holds what the monkey did last; the answer holds all that it did.
void PlayAtRandom(Driver& driver, Arguments& arguments, Json& answer) {
  Monkey monkey(driver, driver.Seed());
  monkey.Play(arguments.Seconds());
  answer.Set("monkey", monkey.Summary());
}

const Commands kCommands{{"monkey", "SECONDS", PlayAtRandom}};

}  // namespace
}  // namespace drive
