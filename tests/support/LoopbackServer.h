#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

// A request as the server received it.
struct ServedRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;
  // Of the query and of a posted form of either kind, decoded.
  std::map<std::string, std::string> fields;
  // By field, for a multipart form.
  std::map<std::string, std::string> fileNames;
};

// What a route answers, and how it misbehaves.
struct ServedReply {
  std::string body;
  // Left at 200, it becomes 206 when a range was asked for.
  int status = 200;
  std::map<std::string, std::string> headers;
  // Sends no length.
  bool chunked = false;
  bool ignoreRange = false;
  // Closes the connection after this many bytes of the body.
  std::optional<std::size_t> cutAfter;
  // Falls silent after this many bytes of the body, for as long as the server lives.
  std::optional<std::size_t> stallAfter;
};

// A real HTTP server on a free loopback port. A path without a route answers 404.
class LoopbackServer {
 public:
  // Runs on one of the server's threads.
  using Handler = std::function<ServedReply(const ServedRequest&)>;

  LoopbackServer();
  // Speaks https, with these PEM files.
  LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
  ~LoopbackServer();

  // Each answers GET, HEAD and POST, and replaces an earlier route of that path.
  void Route(const std::string& path, Handler handler);
  void Serve(const std::string& path, ServedReply reply);

  std::string Url(const std::string& path = "") const;
  // All so far, in order of arrival.
  std::vector<ServedRequest> Requests() const;

 private:
  class Impl;

  std::unique_ptr<Impl> impl_;
};

}  // namespace test
