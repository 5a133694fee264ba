#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// What the last server of a chain of redirects said ahead of its body.
struct HttpHead {
  // 0 when no server answered.
  int status = 0;
  // Of this reply's body, so of the range if it is one; -1 when the server does not say.
  std::int64_t contentLength = -1;
  HttpHeaders headers;

  bool HasErrorStatus() const { return status >= 400; }
  // The first header of that name, in any letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

enum class HttpOutcome {
  Success,
  // The server answered 400 or above.
  ErrorStatus,
  // No whole reply came: no network, a time-out, a bad certificate, a body cut short or too large.
  NetworkError,
  // The caller ended it.
  Cancelled,
};

// How an exchange ended.
struct HttpResult {
  HttpOutcome outcome = HttpOutcome::NetworkError;
  // Empty on success.
  std::string error;
  HttpHead head;

  bool Succeeded() const { return outcome == HttpOutcome::Success; }
};

}  // namespace engine
