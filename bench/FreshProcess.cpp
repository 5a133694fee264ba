#include "bench/FreshProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"

namespace bench {
namespace {

[[noreturn]] void Answer(const std::function<double()>& measure, int pipe) {
  try {
    const double value = measure();
    _exit(write(pipe, &value, sizeof value) == sizeof value ? EXIT_SUCCESS : EXIT_FAILURE);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zub5-bench: {}\n", failure.what());
    _exit(EXIT_FAILURE);
  }
}

}  // namespace

double InFreshProcess(const std::function<double()>& measure) {
  int ends[2];
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw engine::Error("cannot start a process");
  if (child == 0) Answer(measure, ends[1]);

  close(ends[1]);
  double value = 0;
  const bool answered = read(ends[0], &value, sizeof value) == sizeof value;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!answered) throw engine::Error("a measurement failed");
  return value;
}

}  // namespace bench
