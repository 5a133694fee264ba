#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/Settings.h"

namespace app {

// One setting as a user names it: a key of the settings file and, when it has help, a flag too.
struct Setting {
  enum class Kind { Switch, Number, Text, Path };

  std::string name;
  Kind kind;
  // Throws when the text is no value for this setting.
  std::function<void(platform::Settings&, const std::string& text)> set;
  std::string valueName;
  std::string help;
};

std::span<const Setting> SettingsTable();

platform::Settings DefaultSettings();

// Lays a JSON file over `settings`. Relative paths start at the file's folder. A mistake throws, naming its
// place.
void ReadSettingsFile(const std::filesystem::path& file, platform::Settings& settings);

}  // namespace app
