/*
 * Starts a child whose standard input and output are both one end of a socket pair, while its
 * standard error is appended to a log in a temporary folder. The parent keeps the other end and
 * holds back what arrives beyond a line for the next read. The exit code is kept once the child
 * has been waited for, and from then on no signal is sent, because the id may by then belong to
 * another process.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace test {

Process::Process(std::vector<std::string> command) {
  // These point into the strings of `command`, which therefore has to stay unchanged until the
  // spawn. The list must end in a null.
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::filesystem::path log = folder_.Write("log", "");

  // Unlike a pipe, a socket can be written to without a signal when the child has died.
  int ends[2];
  // Both ends close when the child's program starts, but the copies that dup2 makes do not inherit
  // that flag and stay open.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw engine::Error("no socket pair");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_APPEND, 0);
  const int failure = posix_spawn(&id_, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // While the parent held this end too, ReadLine would never see the end of the child's output.
  close(ends[1]);
  socket_ = ends[0];
  if (failure) {
    close(socket_);
    throw engine::Error("cannot start {}: {}", command[0], std::strerror(failure));
  }
}

Process::~Process() {
  // Killing comes first, as a child that ignores the end of its input would keep Finish waiting.
  Signal(SIGKILL);
  Finish();
  close(socket_);
}

void Process::WriteLine(const std::string& line) {
  const std::string bytes = line + '\n';
  send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine() {
  while (unread_.find('\n') == std::string::npos) {
    char buffer[16384];
    const ssize_t count = read(socket_, buffer, sizeof buffer);
    if (count <= 0) return std::nullopt;
    unread_.append(buffer, count);
  }
  std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

std::string Process::Log() const { return engine::ReadFile(folder_ / "log"); }

void Process::Signal(int signal) {
  if (!exitCode_) kill(id_, signal);
}

int Process::Finish() {
  if (!exitCode_) {
    // Only the writing side closes, so output that the child has sent can still be read
    // afterwards.
    shutdown(socket_, SHUT_WR);
    int status = 0;
    waitpid(id_, &status, 0);
    // A child ended by SIGKILL, which is 9, gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *exitCode_;
}

}  // namespace test
