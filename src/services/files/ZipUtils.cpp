#include "services/files/ZipUtils.h"

#include "engine/io/Base64.h"
#include "engine/io/Gzip.h"

std::string ZipUtils::CompressBytes(std::string_view data) { return engine::Gzip(data); }

std::string ZipUtils::DecompressBytes(std::string_view data) { return engine::Gunzip(data); }

std::string ZipUtils::CompressString(std::string_view str) { return engine::ToBase64(CompressBytes(str)); }

std::string ZipUtils::DecompressString(std::string_view str) {
  return DecompressBytes(engine::FromBase64(str));
}
