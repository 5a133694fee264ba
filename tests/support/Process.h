#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace test {

// A child process that is spoken to in lines. One that is still running at the end is killed.
class Process {
 public:
  // The program's path, then its arguments.
  explicit Process(std::vector<std::string> command);
  ~Process();

  void WriteLine(const std::string& line);
  // Nothing once its output has ended.
  std::optional<std::string> ReadLine();
  // Its standard error so far.
  std::string Log() const;

  void Signal(int signal);
  int Id() const { return id_; }
  // Ends its input and waits for its exit code, or 128 plus the signal that ended it.
  int Finish();

 private:
  TempDir folder_;
  int id_ = 0;
  int socket_ = -1;
  std::string unread_;
  std::optional<int> exitCode_;
};

}  // namespace test
