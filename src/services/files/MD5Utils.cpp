#include "services/files/MD5Utils.h"

#include "engine/io/Base64.h"
#include "engine/io/Digest.h"
#include "engine/io/Json.h"
#include "services/Engine.h"

std::string MD5Utils::GetMD5(std::string_view bytes) { return ToHex(Md5(bytes)); }

std::string MD5Utils::GetMD5Base64(std::string_view bytes) { return ToBase64(Md5(bytes)); }

int MD5Utils::GetMD5ToInt(std::string_view bytes) {
  const std::string digest = Md5(bytes);
  std::uint32_t folded = 0;
  for (std::size_t index = 0; index < digest.size(); ++index) {
    folded ^= std::uint32_t{static_cast<unsigned char>(digest[index])} << (index % 4 * 8);
  }
  return static_cast<int>(folded);
}

std::string MD5Utils::GetObjectMD5(const Json& object) {
  if (!object.IsNull()) return GetMD5(object.Dump());
  Log::Error("obj is Null !");
  return "";
}

std::string MD5Utils::GetMD5HashFromFile(const std::filesystem::path& path) {
  try {
    return ToHex(Md5OfFile(path));
  } catch (const Error& failure) {
    throw Error("GetMD5HashFromFile() fail,error:{}", failure.what());
  }
}
