#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace bench {

// The driver as a child process, spoken to a line at a time, with its log in a file. One that is still
// running at the end is killed.
class DriverProcess {
 public:
  DriverProcess(std::vector<std::string> flags, const std::filesystem::path& log);
  DriverProcess(const DriverProcess&) = delete;
  ~DriverProcess();

  // Throws unless the answer is ok.
  engine::Json Do(const std::string& command);
  // The most resident memory that it has taken so far.
  double PeakMegabytes() const;
  // Ends its input and waits for it. Throws unless it succeeded.
  void Finish();

 private:
  std::filesystem::path log_;
  pid_t id_ = 0;
  int socket_ = -1;
  std::string unread_;
};

}  // namespace bench
