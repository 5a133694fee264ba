#pragma once

#include <functional>
#include <stop_token>
#include <string_view>

#include "engine/io/http/HttpReply.h"
#include "engine/io/http/HttpRequest.h"

namespace engine {

// Takes a reply as it arrives, whatever its status. Either callback may be absent. Returning false cancels
// the exchange; an exception ends it too, and reaches the caller of StreamHttp.
struct HttpReceiver {
  // Called once, before any of the body.
  std::function<bool(const HttpHead&)> onHead;
  std::function<bool(std::string_view bytes)> onBody;
};

// Runs one exchange on the calling thread, which must not be the main one. A stop request from another
// thread ends it at once, whatever it is waiting for.
HttpResult StreamHttp(const HttpRequest& request, const HttpReceiver& receiver, std::stop_token stop = {});

}  // namespace engine
