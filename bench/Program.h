#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

// Another program, started with its arguments. One that is still running at the end is asked to stop.
class Program {
 public:
  explicit Program(std::vector<std::string> command);
  Program(const Program&) = delete;
  ~Program();

  // Waits for it to end. Throws unless it succeeded.
  void Finish();

 private:
  std::string name_;
  pid_t id_ = 0;
};

}  // namespace bench
