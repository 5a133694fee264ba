/*
 * Checks the file, compression, picture and digest helpers against real temporary files and known
 * values, including what they return, log or throw when given bad input.
 */
#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "services/files/MD5Utils.h"
#include "services/files/ResourceIOTool.h"
#include "services/files/ZipUtils.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

TEST(FileTools, TextIsReadWithoutItsMarkAndFailuresAreLogged) {
  test::TempDir dir;
  const test::LogCapture log;
  // The literal is split because the letters abc are hexadecimal digits and would otherwise be
  // read as part of the last escape. The folder "a" does not exist yet and is created by the
  // write.
  ResourceIOTool::WriteStringByFile(dir / "a/b.txt",
                                    "\xEF\xBB\xBF"
                                    "abc");
  EXPECT_EQ(ResourceIOTool::ReadStringByFile(dir / "a/b.txt"), "abc");
  EXPECT_EQ(ResourceIOTool::ReadStringByFile(dir / "none"), "");
  EXPECT_EQ(ResourceIOTool::ReadStringByFile(dir / "a"), "");
  // "a/b.txt" is a file, so nothing can be created beneath it.
  ResourceIOTool::CreateFile(dir / "a/b.txt/c", "x");
  EXPECT_THAT(log.Text(), testing::ContainsRegex("path dont exists.*Load text fail.*File Create Fail"));
}

TEST(FileTools, CompressedTextComesBackAndAnythingElseThrows) {
  EXPECT_EQ(ZipUtils::DecompressString(ZipUtils::CompressString("größe 歌")), "größe 歌");
  // The second text is valid Base64, for "abc", but does not hold compressed data.
  for (const char* bad : {"not Base64!", "YWJj"}) EXPECT_THROW(ZipUtils::DecompressString(bad), Error);
}

TEST(FileTools, APictureIsReadAtTheAskedSize) {
  test::TempDir dir;
  Picture picture(2, 1);
  picture.rgba = {0, 0, 0, 255, 255, 255, 255, 255};
  ResourceIOTool::WriteTextureByFile(dir / "a.png", *Texture::FromPicture(picture));
  // Stretches two pixels to four columns. Columns 0 and 1 stay pure black, 2 and 3 pure white,
  // with no blending between them.
  const auto texture = ResourceIOTool::ReadTextureByFile(dir / "a.png", 4, 3);
  EXPECT_EQ(texture->Pixels().At(1, 2), kBlack);
  EXPECT_EQ(texture->Pixels().At(2, 2), kWhite);
}

TEST(FileTools, DigestsHaveTheirKnownValues) {
  EXPECT_EQ(MD5Utils::GetMD5Base64("abc"), "kAFQmDzST7DWlj99KOF/cg==");
  // The digest's 16 bytes are read as four little-endian words and combined with exclusive or. The
  // first bytes, 90 01 50 98, give 0x98500190.
  EXPECT_EQ(MD5Utils::GetMD5ToInt("abc"),
            static_cast<int>(0x98500190 ^ 0xb04fd23c ^ 0x7d3f96d6 ^ 0x727fe128));
}
