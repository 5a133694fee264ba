#pragma once

#include "engine/io/Json.h"
#include "support/Process.h"

namespace test {

// The real zub5-drive as a child process:
//   Drive game({.flags = {"--fps", "30"}});
//   game.Do("step 1");
//   EXPECT_EQ(game.Do("status")["errors"], 0);
class Drive {
 public:
  struct Options {
    std::filesystem::path dataDir;  // Empty for a new one of its own.
    std::vector<std::string> flags;
  };

  explicit Drive(const Options& options = {});
  // Fails the test when the game does not end cleanly, unless Finish or Kill has ended it.
  ~Drive();

  // The answer. One that is not ok ends the test as failed, with the game's log.
  engine::Json Do(const std::string& command);
  // The answer, ok or not.
  engine::Json Try(const std::string& command);
  // Sends a command without waiting; Answer reads the answers in turn.
  void Send(const std::string& command);
  // The next answer, or nothing once the game has ended without giving one.
  std::optional<engine::Json> Answer();

  std::string Log() const { return process_.Log(); }
  const std::filesystem::path& DataDir() const { return dataDir_; }
  int ProcessId() const { return process_.Id(); }

  // Ends the input, and answers the exit code.
  int Finish();
  // Ends the game with no chance to save.
  void Kill();

 private:
  TempDir ownDir_;
  std::filesystem::path dataDir_;
  Process process_;
  bool ended_ = false;
};

}  // namespace test
