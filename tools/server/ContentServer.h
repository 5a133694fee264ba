#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

// Serves a folder, the time and the configuration replies over HTTP, on threads of its own, for as long as it
// lives. Its end cuts every connection instead of waiting for it.
class ContentServer {
 public:
  struct Options {
    std::filesystem::path root;
    std::string host = "127.0.0.1";
    int port = 0;  // 0 for any free one.
    // Where it sends players for their downloads; empty for itself.
    std::string contentAddress;
  };

  // Throws when it cannot listen.
  explicit ContentServer(Options options);
  ~ContentServer();

  // Such as "http://127.0.0.1:8080".
  const std::string& Address() const;
  // From now on its replies bear this date instead of the machine's.
  void SetDate(std::chrono::system_clock::time_point date);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
