/*
 * Runs the game program as a child process and talks to it in lines: one command in, one JSON
 * answer out. Answers carry no mark of their command, so those to Send must be read with Answer
 * before the next Do or Try.
 */
#include "support/Drive.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/Error.h"
#include "support/Paths.h"

namespace test {
namespace {

// The caller's flags follow the fixed ones.
std::vector<std::string> CommandFor(const std::filesystem::path& dataDir, std::vector<std::string> flags) {
  flags.insert(flags.begin(), {ProgramPath("zub5-drive"), "--data-dir", dataDir.string()});
  return flags;
}

}  // namespace

using engine::Json;

Drive::Drive(const Options& options)
    // A folder below its own, so that the games service's saved games, beside it, are its own too.
    : dataDir_(options.dataDir.empty() ? ownDir_.Path() / "data" : options.dataDir),
      process_(CommandFor(dataDir_, options.flags)) {}

Drive::~Drive() {
  // The exit code has already been collected.
  if (ended_) return;
  EXPECT_EQ(Finish(), 0) << Log();
}

Json Drive::Do(const std::string& command) {
  Json answer = Try(command);
  if (!answer["ok"].Bool())
    throw engine::Error("`{}` failed: {}\n{}", command, answer["error"].String(), Log());
  return answer;
}

Json Drive::Try(const std::string& command) {
  process_.WriteLine(command);
  if (const auto line = process_.ReadLine()) return Json::Parse(*line, "the answer to `" + command + "`");
  // No line means that the output has ended. Finish also keeps the destructor from reporting the
  // same end again.
  const int exitCode = Finish();
  throw engine::Error("the game ended with code {} during `{}`\n{}", exitCode, command, Log());
}

void Drive::Send(const std::string& command) { process_.WriteLine(command); }

std::optional<Json> Drive::Answer() {
  const auto line = process_.ReadLine();
  if (!line) return std::nullopt;
  return Json::Parse(*line, "an answer");
}

int Drive::Finish() {
  ended_ = true;
  return process_.Finish();
}

void Drive::Kill() {
  process_.Signal(SIGKILL);
  // Collects the killed process; its exit code says nothing here.
  Finish();
}

}  // namespace test
