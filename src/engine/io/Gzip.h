#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string Gzip(std::string_view bytes);

// Throws when the stream is not gzip, is damaged or cut short, or inflates beyond `limit` bytes.
std::string Gunzip(std::string_view bytes, std::size_t limit = 64 << 20);

}  // namespace engine
