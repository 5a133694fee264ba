/*
 * Prints the registered figures, or only the one named on the command line, each as its name and a
 * value of four significant digits. An exception ends the program with a message and a failing
 * status.
 */
#include "bench/Figure.h"
#include "bench/FreshProcess.h"
#include "engine/core/Error.h"

int main(int argc, char** argv) {
  try {
    const auto& figures = bench::Figure::All();
    if (argc > 2) throw engine::Error("usage: zub5-bench [FIGURE]");
    if (argc == 2 && !figures.contains(argv[1])) throw engine::Error("there is no figure \"{}\"", argv[1]);
    for (const auto& [name, figure] : figures) {
      if (argc == 2 && name != argv[1]) continue;
      bench::Figure::Run& run = *figure.run;
      // Figures that share a run share its values: the first one measures, the others only pick
      // their index.
      if (!run.values) run.values = bench::InFreshProcess(run.measure);
      fmt::print("{} {:.4g}\n", name, run.values->at(figure.index));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zub5-bench: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
