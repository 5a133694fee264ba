/*
 * Reads the options, builds the driver and serves commands from standard input until Serve
 * returns. The exit code is the driver's if it has one, otherwise success. An exception that
 * reaches main is printed to standard error, which keeps standard output for the JSON answers.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "engine/core/Error.h"
#include "engine/core/Heap.h"
#include "engine/core/Text.h"

namespace {

constexpr int kMostFps = 10'000;

int ParseFps(const std::string& text) {
  const int fps = engine::ParseInt(text);
  if (fps < 1 || fps > kMostFps) throw engine::Error("expected 1 to {}, not {}", kMostFps, fps);
  return fps;
}

int Drive(int argc, char** argv) {
  drive::Driver::Options options;
  platform::Settings defaults = app::DefaultSettings();
  // Set before the command line is read, because it is passed in as the default.
  defaults.size = {720, 1280};
  const auto settings = app::ReadCommandLine(
      argc, argv, "Runs ZUB5 without a screen: one command per line in, one line of JSON out.",
      {{"fps", "N", "Frames per virtual second",
        [&](const std::string& text) { options.fps = ParseFps(text); }},
       {"seed", "N", "Seeds the random source",
        [&](const std::string& text) { options.seed = engine::ParseInt64(text); }},
       {"draw", "", "Draws every frame and mixes its sound as the game does, at the game's pace in real time",
        [&](const std::string&) { options.draw = true; }}},
      defaults);
  // Empty settings mean that there is nothing to run, which is not a failure.
  if (!settings) return EXIT_SUCCESS;

  drive::Driver driver(*settings, options);
  drive::Serve(driver, std::cin, std::cout);
  return driver.ExitCode().value_or(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
  // Called first, before Drive builds the driver.
  engine::ReturnLargeBlocks();
  try {
    return Drive(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "zub5-drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
