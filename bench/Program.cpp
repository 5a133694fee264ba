/*
 * Starts a command, looked up on the path, that is either waited for with `Finish`, which demands
 * success, or terminated by the destructor.
 */
#include "bench/Program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "engine/core/Error.h"

namespace bench {

Program::Program(std::vector<std::string> command) : name_(command.at(0)) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  if (posix_spawnp(&id_, name_.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    throw engine::Error("cannot start {}", name_);
  }
}

Program::~Program() {
  if (id_ == 0) return;
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

void Program::Finish() {
  int status = -1;
  // The zero tells the destructor that nothing is left to stop.
  waitpid(std::exchange(id_, 0), &status, 0);
  if (status != 0) throw engine::Error("{} failed", name_);
}

}  // namespace bench
