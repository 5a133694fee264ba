/*
 * Encrypts and decrypts text with AES-256-CBC through OpenSSL, and draws random keys from a
 * configured alphabet. Both directions run through one function that brings key and vector to
 * size; Base64 is applied after encrypting and undone before decrypting. The settings are read
 * into a shared state at first use and stay there until `Forget` drops it. One mutex guards the
 * making of that state, another the last random key inside it.
 */
#include "BrelvanTools/crypto/AESUtils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

#include "BrelvanTools/tools/Utf16.h"
#include "engine/core/Error.h"
#include "engine/io/Base64.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace BrelvanTools {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kVectorBytes = 16;

// What the class keeps, made from the settings when it is first used.
struct CipherState {
  CipherState() {
    const auto& settings = engine::Service<platform::Settings>();
    _aesKetByte = settings.cipherVector;
    _aesKeyStr = Utf8Of(Utf16Of(settings.cipherVector));
    alphabet = settings.cipherKeyAlphabet;
  }

  std::mutex mutex;  // Guards `_aesKetByte`.
  std::string _aesKetByte;
  std::string _aesKeyStr;
  std::string alphabet;
};

std::mutex madeMutex;  // Guards `made`, which is made when it is first needed.
std::unique_ptr<CipherState> made;

// The reference outlives the lock, and is good only until `Forget` destroys the state. That is why
// `Forget` must not run beside another call.
CipherState& State() {
  const std::lock_guard lock(madeMutex);
  if (!made) made = std::make_unique<CipherState>();
  return *made;
}

// The first `bytes` bytes of the text's UTF-8, once it is padded with spaces to that many characters.
std::string Fitted(const std::string& text, std::size_t bytes) {
  // Padding counts UTF-16 units, the cut counts bytes. For 16, "abc" gains 13 spaces, while
  // sixteen "é" gain none and their 32 bytes are cut to the first eight letters. A unit takes at
  // least one byte in UTF-8, so the result is never shorter than the cipher reads.
  const std::size_t characters = Utf16Of(text).size();
  std::string padded = text + std::string(characters < bytes ? bytes - characters : 0, ' ');
  return padded.substr(0, bytes);
}

struct FreeContext {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::string Crypt(std::string_view input, const std::string& Key, const std::string& Vector, bool encrypt) {
  const std::string key = Fitted(Key, kKeyBytes);
  const std::string vector = Fitted(Vector, kVectorBytes);
  const std::unique_ptr<EVP_CIPHER_CTX, FreeContext> context(EVP_CIPHER_CTX_new());
  // Leaves room for the padding block: 16 bytes of text encrypt to 32, and 20 bytes also to 32.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int written = 0, last = 0;
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  const auto* vectorBytes = reinterpret_cast<const unsigned char*>(vector.data());
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  // Stops at the first step that fails, a null context included. When decrypting, the final step
  // checks the padding, which is where a wrong key usually shows.
  const bool done =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyBytes, vectorBytes, encrypt) &&
      EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), out + written, &last);
  if (!done)
    throw engine::Error("The text does not {} with this key and vector", encrypt ? "encrypt" : "decrypt");
  // Cuts the spare room off, since only these two counts tell how much was really produced.
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

}  // namespace

std::string AESUtils::GetRandomKey(int n) {
  CipherState& state = State();
  // The alphabet must hold 1 to 256 bytes: with none the division below fails, and with more the
  // limit is 0 and the loop does not end. With 62, say, the limit is 248, and bytes 248 to 255 are
  // drawn again.
  const std::size_t size = state.alphabet.size();
  // Bytes at or above the last whole multiple of the alphabet would favour its first characters.
  const unsigned limit = 256 / size * size;
  std::string key;
  while (std::ssize(key) < n) {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) throw engine::Error("The secure random source failed");
    if (byte < limit) key += state.alphabet[byte % size];
  }
  // Held only to store the key, not while drawing it. Of two threads, the one that stores last
  // leaves the remembered key.
  const std::lock_guard lock(state.mutex);
  state._aesKetByte = key;
  return key;
}

std::string AESUtils::AESEncrypt(const std::string& Data, const std::string& Key, const std::string& Vector) {
  return engine::ToBase64(Crypt(Data, Key, Vector, true));
}

std::string AESUtils::AESEncrypt(const std::string& Data, const std::string& Key) {
  return AESEncrypt(Data, Key, State()._aesKeyStr);
}

std::string AESUtils::AESDecrypt(const std::string& Data, const std::string& Key, const std::string& Vector) {
  return Utf8Of(Utf16Of(Crypt(engine::FromBase64(Data), Key, Vector, false)));
}

std::string AESUtils::AESDecrypt(const std::string& Data, const std::string& Key) {
  return AESDecrypt(Data, Key, State()._aesKeyStr);
}

void AESUtils::Forget() {
  const std::lock_guard lock(madeMutex);
  made.reset();
}

std::string AESUtils::AesKetByte() {
  CipherState& state = State();
  const std::lock_guard lock(state.mutex);
  return state._aesKetByte;
}

}  // namespace BrelvanTools
