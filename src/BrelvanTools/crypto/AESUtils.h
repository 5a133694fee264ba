#pragma once

#include <string>

namespace BrelvanTools {

// Encrypts text with AES-256 in CBC mode, as Base64 text, and makes random keys. A key is cut or padded with
// spaces to 32 characters, a vector to 16; without a vector, the `cipherVector` setting is taken. Any thread.
class AESUtils {
 public:
  // `n` characters of the `cipherKeyAlphabet` setting, drawn by a secure source, as UTF-8 bytes. They become
  // `_aesKetByte`.
  static std::string GetRandomKey(int n);

  static std::string AESEncrypt(const std::string& Data, const std::string& Key, const std::string& Vector);
  static std::string AESEncrypt(const std::string& Data, const std::string& Key);
  // Throws when `Data` is not Base64, or does not decrypt with this key and vector.
  static std::string AESDecrypt(const std::string& Data, const std::string& Key, const std::string& Vector);
  static std::string AESDecrypt(const std::string& Data, const std::string& Key);

  // The last random key, or the default vector's bytes before there is one.
  static std::string AesKetByte();
  // Starts afresh, as when the class is first used: the last random key is forgotten, and the settings are
  // read again at the next use. While no other thread uses the class.
  static void Forget();
};

}  // namespace BrelvanTools
