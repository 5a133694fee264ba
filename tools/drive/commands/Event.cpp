/*
 * Hands three words to StoryEvents of the object named BGManager, read in order since declarators
 * initialise left to right.
 */
#include "drive/Commands.h"
#include "stage/BGManager.h"

namespace drive {
namespace {

void Event(Driver& driver, Arguments& arguments, Json&) {
  const std::string name = arguments.Text(), value1 = arguments.Text(), value2 = arguments.Text();
  driver.Get("BGManager").Get<BGManager>().StoryEvents(name, value1, value2);
}

const Commands kCommands{{"event", "NAME VALUE1 VALUE2", Event}};

}  // namespace
}  // namespace drive
