#pragma once

#include "engine/io/http/HttpStream.h"

namespace engine {

// The blocking exchange behind both StreamHttp and Http::Send, which each count it in their own way.
HttpResult RunCurlExchange(const HttpRequest& request, const HttpReceiver& receiver, std::stop_token stop);

// What any request comes to while the process is offline.
inline HttpResult OfflineResult() { return {HttpOutcome::NetworkError, "No network connection"}; }

}  // namespace engine
