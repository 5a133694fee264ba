/*
 * Turns the command line into settings in two stages. First the flags are registered and the whole
 * line is parsed; then the values are applied in order: the settings file, the table's flags, the
 * program's own flags. Later ones overwrite earlier ones, so this order is what lets flags win
 * over the file.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/core/Error.h"

namespace app {
namespace {

void AddFlag(CLI::App& parser, const std::string& name, const std::string& valueName,
             const std::string& help) {
  CLI::Option* flag = valueName.empty() ? parser.add_flag("--" + name, help)
                                        : parser.add_option("--" + name, help)->type_name(valueName);
  // A repeated flag is no error: the last one counts.
  flag->take_last();
}

void TakeFlag(const CLI::App& parser, const std::string& name,
              const std::function<void(const std::string&)>& take) {
  const CLI::Option* flag = parser.get_option_no_throw("--" + name);
  // Null for a setting that was never registered because its help is empty; empty when the flag
  // wasn't given.
  if (!flag || flag->empty()) return;
  try {
    take(flag->results().back());
  } catch (const engine::Error& failure) {
    throw engine::Error("--{}: {}", name, failure.what());
  }
}

}  // namespace

std::optional<platform::Settings> ReadCommandLine(int argc, const char* const* argv,
                                                  const std::string& description,
                                                  const std::vector<ExtraFlag>& extraFlags,
                                                  platform::Settings settings) {
  CLI::App parser(description);
  parser.set_version_flag("--version", "ZUB5 " + settings.version);
  AddFlag(parser, "settings", "FILE", "A JSON file of settings; flags win over it");
  for (const Setting& setting : SettingsTable()) {
    if (!setting.help.empty()) AddFlag(parser, setting.name, setting.valueName, setting.help);
  }
  for (const ExtraFlag& flag : extraFlags) AddFlag(parser, flag.name, flag.valueName, flag.help);

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& failure) {
    throw engine::Error("{} (try --help)", failure.what());
  }

  TakeFlag(parser, "settings", [&](const std::string& file) { ReadSettingsFile(file, settings); });
  for (const Setting& setting : SettingsTable()) {
    TakeFlag(parser, setting.name, [&](const std::string& text) { setting.set(settings, text); });
  }
  for (const ExtraFlag& flag : extraFlags) TakeFlag(parser, flag.name, flag.take);
  // Checked last, since the file or a flag may still supply the folder.
  if (settings.dataDir.empty()) throw engine::Error("there is no home folder: give --data-dir");
  return settings;
}

}  // namespace app
