#include "bench/Figure.h"
#include "bench/FreshProcess.h"
#include "engine/core/Error.h"

int main(int argc, char** argv) {
  try {
    const auto& figures = bench::Figure::All();
    if (argc > 2) throw engine::Error("usage: zub5-bench [FIGURE]");
    if (argc == 2 && !figures.contains(argv[1])) throw engine::Error("there is no figure \"{}\"", argv[1]);
    for (const auto& [name, measure] : figures) {
      if (argc == 1 || name == argv[1]) fmt::print("{} {:.4g}\n", name, bench::InFreshProcess(measure));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zub5-bench: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
