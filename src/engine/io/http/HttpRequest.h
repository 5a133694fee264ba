#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Head, Post, PostMultipart };

// One field of a posted form. Only a multipart post sends the file name and the content type.
struct HttpField {
  std::string name;
  std::string value;
  std::string fileName;
  std::string contentType;
};

// What to ask of a server, and how long to wait for it. A time-out of zero sets no limit of its own.
struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::vector<HttpField> form;

  // For the whole exchange.
  std::chrono::milliseconds timeout{0};
  // For finding the host and connecting to it.
  std::chrono::milliseconds connectTimeout{30'000};
  // For the longest silence once connected.
  std::chrono::milliseconds stallTimeout{60'000};

  // Asks for the bytes from here to the end. A server that obliges answers 206; one that answers 200 sends
  // the whole file.
  std::int64_t rangeStart = 0;

  // These two concern Http::Send only, since a streamed body is never held.
  bool keepBody = true;
  std::size_t maxBodyBytes = 32 << 20;
};

}  // namespace engine
