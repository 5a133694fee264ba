/*
 * Encodes text for queries and forms, and judges addresses with libcurl's URL parser. Both address
 * checks rest on HttpHost, so text that it refuses is neither an HTTP address nor a loopback one.
 */
#include "engine/io/http/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <memory>
#include <new>
#include <optional>

namespace engine {
namespace {

// Takes ownership of a string that libcurl allocated: the returned copy is made before the owner
// frees it.
std::string TakeCurlText(char* text) {
  if (!text) throw std::bad_alloc();
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text;
}

// Read by the parser that the request will meet, so that the two cannot disagree about the host.
std::optional<std::string> HttpHost(std::string_view text) {
  const std::string address(text);
  const bool isHttp =
      strncasecmp(address.c_str(), "http://", 7) == 0 || strncasecmp(address.c_str(), "https://", 8) == 0;
  // The parser reads up to the first zero byte, so it would judge only part of such a text.
  if (!isHttp || address.find('\0') != address.npos) return std::nullopt;

  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return std::nullopt;
  }
  return TakeCurlText(host);
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  // libcurl takes a length of 0 to mean a terminated string.
  if (text.empty()) return {};
  return TakeCurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

bool IsHttpAddress(std::string_view text) { return HttpHost(text).has_value(); }

bool IsLoopbackAddress(std::string_view text) {
  const std::string host = HttpHost(text).value_or("");
  if (strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]") return true;
  in_addr number{};
  return inet_pton(AF_INET, host.c_str(), &number) == 1 && ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
}

}  // namespace engine
