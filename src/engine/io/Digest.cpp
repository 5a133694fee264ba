/*
 * Computes MD5 and SHA-256 digests through OpenSSL's EVP interface. Each function makes a
 * temporary Hasher, feeds it bytes or a streamed file, and finishes it in the same expression. A
 * failed OpenSSL step throws instead of yielding a wrong digest.
 */
#include "engine/io/Digest.h"

#include <openssl/evp.h>

#include <iterator>
#include <memory>

#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// One digest in the making.
class Hasher {
 public:
  // The context is tested first, since it is null when OpenSSL could not allocate it.
  explicit Hasher(const EVP_MD* kind) { Check(context_ && EVP_DigestInit_ex(context_.get(), kind, nullptr)); }

  Hasher& Add(std::string_view bytes) {
    Check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
    return *this;
  }

  Hasher& AddFile(const std::filesystem::path& path) {
    StreamFile(path, [this](std::string_view piece) { Add(piece); });
    return *this;
  }

  // Ends the computation, so a Hasher serves for one digest only.
  std::string Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    Check(EVP_DigestFinal_ex(context_.get(), digest, &size));
    // Built from the stated size, 16 bytes for MD5 and 32 for SHA-256, because a digest may
    // contain zero bytes.
    return {digest, digest + size};
  }

 private:
  static void Check(bool succeeded) {
    if (!succeeded) throw Error("OpenSSL cannot compute the digest");
  }

  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5(std::string_view bytes) { return Hasher(EVP_md5()).Add(bytes).Finish(); }
std::string Md5OfFile(const std::filesystem::path& path) { return Hasher(EVP_md5()).AddFile(path).Finish(); }
std::string Sha256(std::string_view bytes) { return Hasher(EVP_sha256()).Add(bytes).Finish(); }
std::string Sha256OfFile(const std::filesystem::path& path) {
  return Hasher(EVP_sha256()).AddFile(path).Finish();
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // The bytes are taken as unsigned, so 0xff gives "ff" rather than a negative number; 0x0a keeps
  // its leading zero as "0a".
  for (const unsigned char byte : bytes) fmt::format_to(std::back_inserter(hex), "{:02x}", byte);
  return hex;
}

}  // namespace engine
