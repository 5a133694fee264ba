/*
 * Forks a child that runs the measurement and sends its values back through a pipe as raw doubles,
 * which works because both sides are the same program.
 */
#include "bench/FreshProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace bench {
namespace {

[[noreturn]] void Answer(const std::function<std::vector<double>()>& measure, int pipe) {
  try {
    const std::vector<double> values = measure();
    const auto bytes = static_cast<ssize_t>(values.size() * sizeof(double));
    // `_exit` skips the exit handlers and stream buffers inherited from the parent.
    _exit(write(pipe, values.data(), bytes) == bytes ? EXIT_SUCCESS : EXIT_FAILURE);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zub5-bench: {}\n", failure.what());
    _exit(EXIT_FAILURE);
  }
}

}  // namespace

std::vector<double> InFreshProcess(const std::function<std::vector<double>()>& measure) {
  int ends[2];
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw engine::Error("cannot start a process");
  if (child == 0) Answer(measure, ends[1]);

  // Otherwise the parent would itself hold the pipe open and the loop below would never end.
  close(ends[1]);
  std::vector<double> values;
  double value = 0;
  while (read(ends[0], &value, sizeof value) == sizeof value) values.push_back(value);
  close(ends[0]);
  int status = -1;
  // Waiting comes after reading, so a child with a full pipe is not stuck.
  waitpid(child, &status, 0);
  if (status != 0 || values.empty()) throw engine::Error("a measurement failed");
  return values;
}

double InFreshProcess(const std::function<double()>& measure) {
  return InFreshProcess([&measure] { return std::vector{measure()}; }).front();
}

}  // namespace bench
