/*
 * Runs an exchange on the calling thread and counts it as active until it returns or throws.
 */
#include "engine/io/http/HttpStream.h"

#include "engine/io/http/ActiveTransfer.h"
#include "engine/io/http/CurlExchange.h"

namespace engine {

HttpResult StreamHttp(const HttpRequest& request, const HttpReceiver& receiver, std::stop_token stop) {
  const ActiveTransfer active;
  return RunCurlExchange(request, receiver, std::move(stop));
}

}  // namespace engine
