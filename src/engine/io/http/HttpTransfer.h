#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/io/http/HttpReply.h"

namespace engine {

// A sent request as the main thread sees it. All but its progress is empty until it is done.
class HttpTransfer {
 public:
  HttpTransfer() = default;
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer() { stop_.request_stop(); }

  bool IsDone() const { return done_; }
  // A whole reply came, and its status is no error.
  bool Succeeded() const { return done_ && result_.Succeeded(); }
  // The share of the body received, from 0 to 1. A body of unknown length stays at 0 until it is whole.
  float Progress() const { return progress_; }

  int Status() const { return result_.head.status; }
  std::optional<std::string> Header(std::string_view name) const { return result_.head.Header(name); }
  // Never a part of a body: it is empty after a network error.
  const std::string& Body() const { return body_; }
  const std::string& ErrorText() const { return result_.error; }

 private:
  friend class Http;

  std::stop_source stop_;
  bool done_ = false;
  float progress_ = 0;
  HttpResult result_;
  std::string body_;
};

}  // namespace engine
