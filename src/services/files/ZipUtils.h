#pragma once

#include <string>
#include <string_view>

// Gzip, and text kept as the Base64 of its gzip. What is not in that form throws.
struct ZipUtils {
  static std::string CompressBytes(std::string_view data);
  static std::string DecompressBytes(std::string_view data);
  static std::string CompressString(std::string_view str);
  static std::string DecompressString(std::string_view str);
};
