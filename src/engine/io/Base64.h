#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard Base64, padded and on one line.
std::string ToBase64(std::string_view bytes);

// Skips blanks and line breaks, and throws at anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

}  // namespace engine
