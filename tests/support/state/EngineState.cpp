// Before every test: no log listener, the process online, and the environment that the program started with.

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/http/Http.h"
#include "support/StateReset.h"

namespace {

// The variables that tests set to steer time zones, proxies and the default data folder.
constexpr const char* kSteeringVariables[] = {"TZ", "http_proxy", "https_proxy", "no_proxy", "XDG_DATA_HOME"};

std::map<std::string, std::optional<std::string>> StartingEnvironment() {
  std::map<std::string, std::optional<std::string>> values;
  for (const char* name : kSteeringVariables) {
    const char* value = std::getenv(name);
    values[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  return values;
}

const std::map<std::string, std::optional<std::string>> startingEnvironment = StartingEnvironment();

void ResetEngine() {
  engine::log::SetListener(nullptr);
  engine::Http::SetOffline(false);
  for (const auto& [name, value] : startingEnvironment) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  tzset();
}

const bool registered = test::ResetBeforeEachTest(&ResetEngine);

}  // namespace
