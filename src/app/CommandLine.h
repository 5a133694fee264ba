#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/SettingsTable.h"

namespace app {

// A flag that only one program has. `take` gets its value, and throws when that is no good.
struct ExtraFlag {
  std::string name;
  std::string valueName;
  std::string help;
  std::function<void(const std::string&)> take;
};

// `settings`, then the file named by --settings, then the flags. Answers nothing once it has printed
// --help or --version, and throws at a mistake.
std::optional<platform::Settings> ReadCommandLine(int argc, const char* const* argv,
                                                  const std::string& description,
                                                  const std::vector<ExtraFlag>& extraFlags = {},
                                                  platform::Settings settings = DefaultSettings());

}  // namespace app
