#pragma once

#include <string>
#include <string_view>

namespace BrelvanTools {

// Text of this system is UTF-8; some files and byte forms of the SDK are UTF-16. What is not a valid
// character on the way in becomes U+FFFD on the way out, so neither conversion fails.
std::u16string Utf16Of(std::string_view utf8);
std::string Utf8Of(std::u16string_view utf16);

}  // namespace BrelvanTools
