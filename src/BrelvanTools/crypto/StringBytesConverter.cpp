/*
 * Splits text into UTF-16 units written as byte pairs, and joins such pairs back into text.
 */
#include "BrelvanTools/crypto/StringBytesConverter.h"

#include "BrelvanTools/tools/Utf16.h"
#include "engine/core/Error.h"

namespace BrelvanTools::Utils {

std::string StringBytesConverter::ConvertToBytes(std::string_view str) {
  std::string bytes;
  for (const char16_t unit : Utf16Of(str)) {
    // Low byte first: "€", unit 0x20AC, becomes the bytes AC 20.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string StringBytesConverter::ConvertToString(std::string_view bytes) {
  if (bytes.size() % 2 != 0) throw engine::Error("{} bytes are no whole UTF-16 text", bytes.size());
  std::u16string units;
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    // The casts to `unsigned char` keep a byte of 0x80 or more from being sign-extended and
    // overwriting the other half of the unit.
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                   static_cast<unsigned char>(bytes[at + 1]) << 8);
  }
  return Utf8Of(units);
}

}  // namespace BrelvanTools::Utils
