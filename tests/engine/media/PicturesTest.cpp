/*
 * Encodes small pictures, GIFs and a video in memory, decodes them again and compares the pixels,
 * delays, loops and sound with what went in. The shrinking tests use patterns whose average is
 * known, or compare the one-step decoder with the same work done in separate steps. Most tests end
 * by feeding in cut or altered bytes, which must throw Error. The patterns are computed from the
 * byte offset: dividing by 4 gives the pixel, and the remainder by the width gives its column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "encode/Encode.h"
#include "engine/core/Error.h"
#include "engine/media/video/VideoFile.h"

namespace engine {
namespace {

using namespace std::string_literals;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The left half is `color`, the right half transparent.
Picture Half(Color color) {
  Picture picture(34, 18);
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4) {
    // Byte 68 belongs to pixel 17, the first column of the right half. Skipped pixels keep the
    // zeros they were made with.
    if (at / 4 % picture.width >= 17) continue;
    // The counter i is declared once for the whole loop and so steps through the four bytes of the
    // pixel. An alpha of 0.4 is stored as 102.
    for (int i = 0; float part : {color.r, color.g, color.b, color.a}) picture.rgba[at + i++] = part * 255;
  }
  return picture;
}

TEST(Picture, SurvivesPngAndRefusesDamage) {
  const Picture picture = Half(kRed.WithAlpha(0.4f));
  const std::string png = EncodePng(picture);
  EXPECT_EQ(DecodePicture(png).rgba, picture.rgba);

  // A PNG holds its width at byte 16, high byte first, so these four bytes claim 65536 columns.
  // The s suffix keeps the zero bytes in the string.
  const std::string huge = std::string(png).replace(16, 4, "\0\1\0\0"s);
  for (const std::string& bad :
       {""s, "GIF89a"s, png.substr(0, 18), png.substr(0, 50), huge, "\xFF\xD8\xFF\xE0\0\0"s}) {
    EXPECT_THROW(DecodePicture(bad), Error);
  }
}

TEST(Picture, ShrinksByAveragingEveryPixel) {
  // One-pixel stripes and checks: skipping any pixel would leave black or white.
  Picture checks(48, 30);
  for (std::size_t at = 0; at < checks.rgba.size(); at += 4) {
    const std::size_t x = at / 4 % checks.width, y = at / 4 / checks.width;
    // The condition groups as (i == 3 || odd), so alpha is 255 everywhere and only the colour
    // alternates.
    for (std::size_t i = 0; i < 4; ++i) checks.rgba[at + i] = i == 3 || (x + y) % 2 ? 255 : 0;
  }
  for (const PictureSize size :
       {PictureSize{24, 15}, PictureSize{12, 8}, PictureSize{5, 3}, PictureSize{48, 30}}) {
    const Picture shrunk = ShrinkPicture(checks, size);
    ASSERT_EQ(shrunk.width, size.width);
    ASSERT_EQ(shrunk.height, size.height);
    // A shrink to the picture's own size must return the bytes unchanged, not a blurred copy.
    if (size.width == checks.width) {
      EXPECT_EQ(shrunk.rgba, checks.rgba);
      continue;
    }
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const Color color = shrunk.At(x, y);
        EXPECT_NEAR(color.g, 0.5f, 0.1f) << size.width << " x " << size.height << " at " << x << ", " << y;
        EXPECT_EQ(color.a, 1);
      }
    }
  }
  // Enlarging, even by one column, and an empty result are both refused.
  EXPECT_THROW(ShrinkPicture(checks, {49, 30}), Error);
  EXPECT_THROW(ShrinkPicture(checks, {0, 30}), Error);
}

TEST(Picture, DecodedShrunkItIsAsIfPremultipliedThenShrunk) {
  Picture stripes(48, 30);
  for (std::size_t at = 0; at < stripes.rgba.size(); at += 4) {
    const std::size_t x = at / 4 % stripes.width;
    // Alpha runs 0, 120, 240 and colour 0, 255 across the columns. Column 3 is therefore white but
    // wholly transparent, and would add light to its neighbours if the averaging came before the
    // premultiplying.
    for (std::size_t i = 0; i < 4; ++i) stripes.rgba[at + i] = i == 3 ? (x % 3) * 120 : (x % 2) * 255;
  }
  const std::string png = EncodePng(stripes);
  for (const PictureSize size :
       {PictureSize{48, 30}, PictureSize{24, 15}, PictureSize{31, 20}, PictureSize{5, 3}}) {
    // Decoded afresh for each size, because PremultiplyAlpha changes the bytes in place.
    Picture expected = DecodePicture(png);
    PremultiplyAlpha(expected.rgba);
    expected = ShrinkPicture(expected, size);
    const ShrunkPicture shrunk = DecodeShrunk(png, size);
    EXPECT_FALSE(shrunk.opaque);
    EXPECT_EQ(shrunk.picture.width, size.width);
    EXPECT_EQ(shrunk.picture.height, size.height);
    EXPECT_TRUE(shrunk.picture.rgba == expected.rgba) << size.width << " x " << size.height;
  }
  Picture solid(34, 18);
  std::ranges::fill(solid.rgba, 255);
  EXPECT_TRUE(DecodeShrunk(EncodePng(solid), {17, 9}).opaque);
  EXPECT_THROW(DecodeShrunk(png, {49, 30}), Error);
  EXPECT_THROW(DecodeShrunk(png.substr(0, 60), {24, 15}), Error);
}

TEST(Gif, ReportsFramesDelaysAndLoops) {
  const std::string bytes = encode::EncodeGif({34, 18, 3, {{Half(kRed), 0.25f}, {Picture(34, 18), 0}}});
  const Gif gif = DecodeGif(bytes);
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.loopCount, 3);
  EXPECT_EQ(gif.frames[0].picture.rgba, Half(kRed).rgba);
  EXPECT_FLOAT_EQ(gif.frames[0].seconds, 0.25f);
  // The second frame was written with a delay of 0, which is read back as a tenth of a second.
  EXPECT_FLOAT_EQ(gif.frames[1].seconds, 0.1f);
  EXPECT_EQ(gif.frames[1].picture.At(0, 0), kClear) << "the first frame is disposed of";

  std::string kept = bytes;
  // The packed field follows the three bytes found here. 1 << 2 | 1 is 5: disposal method 1, with
  // the transparency bit set.
  kept[kept.find("\x21\xF9\x04") + 3] = 1 << 2 | 1;  // Leave the first frame in place.
  EXPECT_EQ(DecodeGif(kept).frames[1].picture.At(0, 0), kRed);

  // Bytes 6 to 9 are the screen's width and height, low byte first: here 65535 each way, and in
  // the next line a width of 1, narrower than the frames.
  const std::string huge = std::string(bytes).replace(6, 4, "\xFF\xFF\xFF\xFF");
  const std::string small = std::string(bytes).replace(6, 2, "\1\0"s);
  for (const std::string& bad : {""s, bytes.substr(0, 900), huge, small}) EXPECT_THROW(DecodeGif(bad), Error);
}

TEST(VideoFile, GivesTheFrameOfATimeAndTheSound) {
  std::vector<float> tone(2 * 2 * encode::Video::kSoundRate);
  // The integer division at / 2 gives both channels of a frame the same value.
  for (std::size_t at = 0; at < tone.size(); ++at) tone[at] = 0.5f * std::sin(at / 2 * 0.05f);
  const encode::Video video{34, 18, 10, 20, [](int frame) { return Half(frame < 10 ? kRed : kBlue); }, tone};
  const auto bytes = std::make_shared<std::string>(encode::EncodeVideo(video));
  EXPECT_EQ(*bytes, encode::EncodeVideo(video));

  VideoFile file(bytes);
  EXPECT_NEAR(file.Length(), 2, 0.03);
  // At 10 frames a second the colour changes at 1.0, so 0.95 and 1.05 lie on either side. 9.0 is
  // past the end and stays on the last frame, and 0.55 then has to go backwards.
  for (const auto& [seconds, red] : {std::pair{0.0, 1}, {0.95, 1}, {1.05, 0}, {9.0, 0}, {0.55, 1}}) {
    EXPECT_TRUE(file.Seek(seconds));
    EXPECT_NEAR(file.Frame().At(4, 4).r, red, 0.1) << seconds;
  }
  // 0.56 falls in the same frame as 0.55, from 0.5 to 0.6, so Seek reports that nothing changed.
  EXPECT_FALSE(file.Seek(0.56));

  const VideoFile::Sound sound = file.ReadSound();
  EXPECT_NEAR(sound.samples.size(), tone.size(), 4096);
  EXPECT_NEAR(*std::ranges::max_element(sound.samples), 0.5, 0.1);

  // The last input is a playlist naming another file; it must be refused like any other bytes that
  // hold no video.
  for (const std::string& bad : {""s, bytes->substr(0, 100), "#EXTM3U\n#EXTINF:1,\n/etc/passwd\n"s}) {
    EXPECT_THROW(VideoFile(std::make_shared<std::string>(bad)), Error);
  }
}

}  // namespace
}  // namespace engine
