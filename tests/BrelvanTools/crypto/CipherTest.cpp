/*
 * Checks the AES helpers against an independent implementation, the openssl program, and then
 * against their own rules for keys, vectors and faults. The fixture supplies a test world and the
 * settings from which AESUtils takes its default vector, and its OpenSsl method exchanges data
 * with the program through two files in the resources folder. A text sealed on one side has to
 * open on the other, so an error made alike in both of our directions would still show.
 */
#include <gmock/gmock.h>

#include "BrelvanTools/crypto/AESUtils.h"
#include "BrelvanTools/crypto/StringBytesConverter.h"
#include "engine/core/Error.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "platform/Settings.h"
#include "support/Process.h"
#include "support/TestWorld.h"

namespace {

using BrelvanTools::AESUtils;
using BrelvanTools::Utils::StringBytesConverter;

constexpr const char* kKey = "harbour key";
// The key as the helpers are expected to pad it: 11 characters and 21 spaces make the 32 bytes
// that AES-256 needs.
const std::string kPaddedKey = std::string(kKey) + std::string(32 - 11, ' ');

struct Cipher : testing::Test {
  // Runs the openssl program over `input` with the padded key and the vector, and answers what it wrote.
  std::string OpenSsl(const std::string& input, const std::string& vector, bool decrypt) {
    engine::ReplaceFile(game.resources / "in", input);
    // The program takes key and vector in hexadecimal; -a with -A reads and writes Base64 on a
    // single line, the form that AESUtils gives and takes.
    std::vector<std::string> command{"/usr/bin/openssl",
                                     "enc",
                                     "-aes-256-cbc",
                                     "-K",
                                     engine::ToHex(kPaddedKey),
                                     "-iv",
                                     engine::ToHex(vector),
                                     "-a",
                                     "-A",
                                     "-in",
                                     (game.resources / "in").string(),
                                     "-out",
                                     (game.resources / "out").string()};
    if (decrypt) command.push_back("-d");
    test::Process program(command);
    EXPECT_EQ(program.Finish(), 0) << program.Log();
    return engine::ReadFile(game.resources / "out");
  }

  // Stays ahead of settings, whose initialiser already uses this world; members are built in the
  // order of declaration.
  test::TestWorld game;
  platform::Settings& settings = game.world.Provide(std::make_shared<platform::Settings>());
};

TEST_F(Cipher, AgreesWithTheOpensslProgramBothWays) {
  const std::string vector = "0123456789abcdef";
  for (const std::string text : {"", "Hello", "Größe 歌 🎵, a text longer than one block of sixteen bytes"}) {
    const std::string ours = AESUtils::AESEncrypt(text, kKey, vector);
    EXPECT_EQ(OpenSsl(ours, vector, true), text);
    EXPECT_EQ(AESUtils::AESDecrypt(OpenSsl(text, vector, false), kKey, vector), text);
    EXPECT_EQ(AESUtils::AESDecrypt(ours, kKey, vector), text);
  }
  // Without a vector, the setting's is taken.
  EXPECT_EQ(OpenSsl(AESUtils::AESEncrypt("Hello", kKey), settings.cipherVector, true), "Hello");
  EXPECT_EQ(AESUtils::AESDecrypt(AESUtils::AESEncrypt("Hello", kKey), kKey), "Hello");
}

TEST_F(Cipher, KeysAndVectorsArePaddedWithSpacesAndCut) {
  const std::string long32 = "0123456789abcdefghijklmnopqrstuv";
  const std::pair<std::string, std::string> same[] = {
      {"abcde", "abcde" + std::string(27, ' ')},
      {long32 + "extra", long32},
  };
  // The key of 5 characters gets 27 spaces, the one of 37 loses its last 5, and the vector gets 15
  // spaces to fill its 16 bytes.
  for (const auto& [key, equal] : same) {
    EXPECT_EQ(AESUtils::AESEncrypt("text", key, "v"),
              AESUtils::AESEncrypt("text", equal, "v" + std::string(15, ' ')));
  }
  // Without this, the comparisons above would also pass if the key were ignored.
  EXPECT_NE(AESUtils::AESEncrypt("text", "abcde"), AESUtils::AESEncrypt("text", "abcdf"));
}

TEST_F(Cipher, DamagedTextOrAWrongKeyFails) {
  const std::string sealed = AESUtils::AESEncrypt("a secret of some length", kKey);
  EXPECT_THROW(AESUtils::AESDecrypt("not Base64!", kKey), engine::Error);
  // The 23 characters fill two blocks, 32 bytes or 44 characters of Base64. Without the last four,
  // 30 bytes are left, which is valid Base64 but no whole number of blocks.
  EXPECT_THROW(AESUtils::AESDecrypt(sealed.substr(0, sealed.size() - 4), kKey), engine::Error);
  EXPECT_THROW(AESUtils::AESDecrypt(sealed, "another key"), engine::Error);
}

TEST_F(Cipher, RandomKeysComeFromTheAlphabetAndAreKept) {
  // Has to run before a key is drawn: until then the vector from the settings is the answer,
  // afterwards the drawn key.
  EXPECT_EQ(AESUtils::AesKetByte(), settings.cipherVector);
  const std::string key = AESUtils::GetRandomKey(32);
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(key.find_first_not_of(settings.cipherKeyAlphabet), std::string::npos);
  EXPECT_EQ(AESUtils::AesKetByte(), key);
  EXPECT_NE(AESUtils::GetRandomKey(32), key);
  // The default vector stays.
  EXPECT_EQ(AESUtils::AESEncrypt("x", kKey), AESUtils::AESEncrypt("x", kKey, settings.cipherVector));
}

TEST(StringBytesConverter, TextIsItsLowByteFirstCodeUnits) {
  // The explicit length keeps the string from ending at its first zero byte.
  EXPECT_EQ(StringBytesConverter::ConvertToBytes("abc"), std::string("a\0b\0c\0", 6));
  EXPECT_EQ(StringBytesConverter::ConvertToString(std::string("a\0b\0c\0", 6)), "abc");
  for (const std::string text : {"", "歌", "🎵 Größe"}) {
    EXPECT_EQ(StringBytesConverter::ConvertToString(StringBytesConverter::ConvertToBytes(text)), text);
  }
  // This character lies beyond U+FFFF and takes a surrogate pair, two code units of two bytes.
  EXPECT_EQ(StringBytesConverter::ConvertToBytes("🎵").size(), 4u);
  // Three bytes end in half a code unit.
  EXPECT_THROW(StringBytesConverter::ConvertToString("abc"), engine::Error);
}

}  // namespace
