#include "drive/Commands.h"
#include "engine/core/DateTime.h"
#include "engine/io/http/Http.h"

namespace drive {
namespace {

using namespace engine;

void SwitchNetwork(Driver&, Arguments& arguments, Json&) { Http::SetOffline(arguments.Text() == "off"); }

// A date without a zone is local time.
void SetDate(Driver& driver, Arguments& arguments, Json&) {
  driver.Clock().SetDate(DateTime::Parse(arguments.Text()).ToUtc());
}

const Commands kCommands{{"net", "on|off", SwitchNetwork}, {"date", "ISO8601", SetDate}};

}  // namespace
}  // namespace drive
