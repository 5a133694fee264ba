/*
 * Checks Base64 and gzip both ways, with an Error for input they refuse, and the MD5 and SHA-256
 * digests of strings and files.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/io/Base64.h"
#include "engine/io/Digest.h"
#include "engine/io/Gzip.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(Base64, CodesBothWaysAndRefusesOtherText) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Line breaks are skipped, which leaves Zm9v for "foo" and Yg== for "b".
  EXPECT_EQ(FromBase64("Zm9v\r\nYg==\n"), "foob");
  // Missing or excess padding, text after the padding and characters outside the standard alphabet
  // are refused, the dash of the URL variant among them.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "----", "="})
    EXPECT_THROW(FromBase64(text), Error) << text;
}

TEST(Gzip, InflatesOnlyWholeStreamsWithinTheLimit) {
  const std::string bytes(100'000, 'a');
  const std::string stream = Gzip(bytes);
  EXPECT_TRUE(stream.starts_with("\x1f\x8b"));
  EXPECT_EQ(Gunzip(stream, bytes.size()), bytes);
  EXPECT_EQ(Gunzip(Gzip("")), "");
  // The limit is exact: 100,000 bytes pass at 100,000 and fail at 99,999.
  EXPECT_THROW(Gunzip(stream, bytes.size() - 1), Error);
  // The last bytes of a gzip stream hold its checksum and length, so this one is refused although
  // its data is complete.
  EXPECT_THROW(Gunzip(stream.substr(0, stream.size() - 1)), Error);
  EXPECT_THROW(Gunzip("plain text"), Error);
}

TEST(Digest, MatchesThePublishedVectors) {
  const test::TempDir dir;
  const auto file = dir.Write("million", std::string(1'000'000, 'a'));
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Md5OfFile(file)), "7707d6ae4e027c70eea2a935c2296f21");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(Sha256OfFile(file)), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace engine
