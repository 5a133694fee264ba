#pragma once

#include <string>
#include <string_view>

namespace engine {

// Makes text safe as one value of a query or a form: all but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

// Whether the text is a well-formed address that begins with "http://" or "https://", in any letter case.
bool IsHttpAddress(std::string_view text);

// Whether it is such an address and its host is this machine: "localhost", 127.x.x.x or [::1].
bool IsLoopbackAddress(std::string_view text);

}  // namespace engine
