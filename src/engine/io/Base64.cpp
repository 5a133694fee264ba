/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Both directions go
 * through Code, which needs the exact output size beforehand and treats any other result as a
 * failure.
 */
#include "engine/io/Base64.h"

#include <openssl/evp.h>

#include <utility>

#include "engine/core/Error.h"

namespace engine {
namespace {

// Runs one of OpenSSL's block coders, whose output takes at most `room` bytes and a terminator.
std::string Code(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input,
                 std::size_t room) {
  // OpenSSL takes and returns lengths as int, so larger sizes are refused before the casts below.
  if (!std::in_range<int>(input.size() + room)) throw Error("Base64: {} bytes are too many", input.size());
  std::string output(room + 1, '\0');
  const int size =
      coder(reinterpret_cast<unsigned char*>(output.data()),
            reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  if (size < 0 || std::cmp_not_equal(size, room)) throw Error("The text is not Base64");
  output.pop_back();
  return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Every started group of three bytes becomes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8.
  return Code(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.empty()) return {};
  // OpenSSL decodes padding, wherever it stands, as zero bytes.
  const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // An equals sign before the final padding is refused, as in "T=Q=". Without any, find gives
  // npos, which passes.
  if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding)
    throw Error("The text is not Base64");
  std::string bytes = Code(EVP_DecodeBlock, digits, digits.size() / 4 * 3);
  // "TQ==" decodes to three bytes, of which the two from padding are cut, leaving "M".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
