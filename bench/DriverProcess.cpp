/*
 * Starts the driver with one end of a socket pair as both its input and its output, and its errors
 * in a log file. `Do` sends a command and waits for one line of JSON, and failures quote the end
 * of the log. `Finish` is the orderly end, and the destructor kills a child that was not finished.
 */
#include "bench/DriverProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace bench {
namespace {

using engine::Error;

// The driver is looked for beside the running program, whatever the working directory is.
std::filesystem::path DriverPath() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("zub5-drive");
}

// What a failure needs to be understood.
std::string Tail(const std::filesystem::path& log) {
  const std::string text = std::filesystem::exists(log) ? engine::ReadFile(log) : "";
  constexpr std::size_t kShown = 2000;
  return text.size() > kShown ? text.substr(text.size() - kShown) : text;
}

}  // namespace

DriverProcess::DriverProcess(std::vector<std::string> flags, const std::filesystem::path& log) : log_(log) {
  // Comes before the pointers are gathered, as inserting can move the strings.
  flags.insert(flags.begin(), DriverPath());
  std::vector<char*> arguments;
  for (std::string& word : flags) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Unlike a pipe, a socket can be written to without a signal when the child has died.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw Error("no socket pair");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The duplicates lose the close-on-exec flag, so the child keeps these and not the original
  // ends.
  posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int failure = posix_spawn(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // With the parent's copy closed, `read` reports the end once the child is gone instead of
  // waiting forever.
  close(ends[1]);
  socket_ = ends[0];
  if (failure != 0) throw Error("cannot start {}", flags[0]);
}

DriverProcess::~DriverProcess() {
  if (id_ != 0) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(socket_);
}

engine::Json DriverProcess::Do(const std::string& command) {
  const std::string line = command + '\n';
  if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
    throw Error("the driver has gone during `{}`:\n{}", command, Tail(log_));
  while (unread_.find('\n') == std::string::npos) {
    char buffer[65536];
    const ssize_t count = read(socket_, buffer, sizeof buffer);
    if (count <= 0) throw Error("the driver has gone during `{}`:\n{}", command, Tail(log_));
    unread_.append(buffer, count);
  }
  // One read may bring more than a line, so the rest stays for the next call. The answer is
  // removed before `ok` is checked, so a failed command leaves nothing behind.
  const std::size_t end = unread_.find('\n');
  const engine::Json answer = engine::Json::Parse(unread_.substr(0, end), command);
  unread_.erase(0, end + 1);
  if (!answer["ok"].Bool()) throw Error("`{}` failed: {}\n{}", command, answer["error"].String(), Tail(log_));
  return answer;
}

// The value is in KiB: 204800 gives 200. Call it before `Finish`, which clears the id that the
// path is made of.
double DriverProcess::PeakMegabytes() const {
  std::ifstream status("/proc/" + std::to_string(id_) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw Error("the driver's peak memory is not in /proc");
}

void DriverProcess::Finish() {
  // The child sees the end of its input, while its output can still arrive.
  shutdown(socket_, SHUT_WR);
  int status = -1;
  // Zeroing the id keeps the destructor from signalling a process that has already been reaped.
  waitpid(std::exchange(id_, 0), &status, 0);
  if (status != 0) throw Error("the driver failed:\n{}", Tail(log_));
}

}  // namespace bench
