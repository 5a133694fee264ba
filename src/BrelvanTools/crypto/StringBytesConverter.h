#pragma once

#include <string>
#include <string_view>

namespace BrelvanTools::Utils {

// Text as its raw UTF-16 code units, two bytes each, low byte first, and back.
class StringBytesConverter {
 public:
  static std::string ConvertToBytes(std::string_view str);
  // Throws for an odd number of bytes.
  static std::string ConvertToString(std::string_view bytes);
};

}  // namespace BrelvanTools::Utils
