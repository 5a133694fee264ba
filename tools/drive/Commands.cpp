/*
 * Keeps a table of commands by name and runs the one that each line of input asks for. Commands
 * objects fill the table, Serve reads the lines, and Answer splits each into words and hands them
 * to Execute. Whatever standard exception a command throws becomes an answer with "ok" false, so
 * one failed command does not end the loop.
 */
#include "drive/Commands.h"

#include <istream>
#include <ostream>

#include "drive/Words.h"
#include "engine/core/Error.h"

namespace drive {
namespace {

using engine::Error;
using engine::Json;

// Built on first use, so a constant in another source file can add to it during static
// initialization, whichever file comes first.
std::map<std::string_view, Command>& Table() {
  static std::map<std::string_view, Command> table;
  return table;
}

const Command& Named(std::string_view name) {
  if (const auto found = Table().find(name); found != Table().end()) return found->second;
  std::string names;
  for (const auto& [known, command] : Table()) names.append(" ").append(known);
  throw Error("unknown command \"{}\"; try one of:{}", name, names);
}

Json Execute(Driver& driver, const std::vector<std::string>& words) {
  if (driver.ExitCode()) throw Error("the game has quit with code {}", *driver.ExitCode());
  const Command& command = Named(words.front());
  Arguments arguments(command.name, command.usage, {words.begin() + 1, words.end()});
  Json answer = Json::Object{{"ok", true}};
  command.run(driver, arguments, answer);
  return answer;
}

std::optional<Json> Answer(Driver& driver, std::string_view line) {
  try {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return std::nullopt;
    return Execute(driver, words);
  } catch (const std::exception& failure) {
    return Json(Json::Object{{"ok", false}, {"error", failure.what()}});
  }
}

}  // namespace

Commands::Commands(std::initializer_list<Command> commands) {
  for (const Command& command : commands) {
    // emplace keeps the entry that is already there and reports false.
    if (!Table().emplace(command.name, command).second)
      throw Error("two commands are named {}", command.name);
  }
}

void Serve(Driver& driver, std::istream& in, std::ostream& out) {
  for (std::string line; std::getline(in, line);) {
    // endl flushes, so a caller that waits for this answer before sending its next line is not
    // left hanging.
    if (const std::optional<Json> answer = Answer(driver, line)) out << answer->Dump() << std::endl;
  }
}

}  // namespace drive
