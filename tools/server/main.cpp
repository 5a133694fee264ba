/*
 * Serves a folder until SIGINT or SIGTERM arrives, then ends with success; a failure to start is
 * printed and ends it with failure.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/ContentServer.h"

int main(int argc, char** argv) {
  server::ContentServer::Options options{.port = 8080};
  CLI::App parser("Serves ZUB5's downloads. Point a game at it with --server.");
  parser.add_option("--root", options.root, "The folder to serve")->required()->check(CLI::ExistingDirectory);
  parser.add_option("--host", options.host, "Where to listen; 0.0.0.0 for everywhere")->capture_default_str();
  parser.add_option("--port", options.port, "0 for any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  CLI11_PARSE(parser, argc, argv);

  // Blocked before the server's threads exist, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int ending : {SIGINT, SIGTERM}) sigaddset(&endings, ending);
  // New threads inherit this mask, and sigwait needs the signals blocked in its own thread too.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  try {
    const server::ContentServer server(options);
    // The flush lets a script that reads this through a pipe learn at once which port was chosen
    // for 0.
    std::cout << server.Address() << std::endl;
    int ending = 0;
    sigwait(&endings, &ending);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "zub5-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
