#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Json;
}

// MD5 digests of bytes or UTF-8 text, as lower-case hex unless the name says otherwise.
struct MD5Utils {
  static std::string GetMD5(std::string_view bytes);
  static std::string GetMD5Base64(std::string_view bytes);
  // The digest's four little-endian words, combined by exclusive or.
  static int GetMD5ToInt(std::string_view bytes);
  // Of its JSON text; "" for null.
  static std::string GetObjectMD5(const engine::Json& object);
  static std::string GetMD5HashFromFile(const std::filesystem::path& path);
};
