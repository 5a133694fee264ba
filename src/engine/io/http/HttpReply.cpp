/*
 * Searches a reply's headers in their order, comparing lengths first so that a mere prefix cannot
 * match.
 */
#include "engine/io/http/HttpReply.h"

#include <strings.h>

namespace engine {

std::optional<std::string> HttpHead::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

}  // namespace engine
