/*
 * Reads the command line, then runs the game frame by frame until it quits or a signal arrives.
 * Exceptions end up in main, which prints them and reports failure.
 */
#include <atomic>
#include <csignal>
#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Heap.h"
#include "engine/host/WindowHost.h"
#include "engine/media/sound/SoundDevice.h"

namespace {

std::atomic<bool> interrupted = false;

int Play(const platform::Settings& settings) {
  // A signal handler may do very little, so it only sets a flag. The loop ends after the current
  // frame, and the game is then destroyed normally.
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = true; });

  engine::SystemClock clock;
  engine::WindowHost host("ZUB5", {settings.size.width, settings.size.height});
  // Declared after the clock and the host, which it takes by reference, so it is destroyed before
  // them.
  app::Game game(settings, clock, host, std::random_device()());
  const engine::SoundDevice sound(clock);
  app::FramePacer pacer;
  while (!interrupted && !game.ExitCode()) {
    game.RunFrame();
    pacer.Wait(host.FrameLimit());
  }
  return game.ExitCode().value_or(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
  engine::ReturnLargeBlocks();
  try {
    const auto settings = app::ReadCommandLine(argc, argv, "ZUB5, a four-lane rhythm game.");
    return settings ? Play(*settings) : EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "zub5: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
