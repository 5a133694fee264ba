/*
 * Encodes a GIF into a string through giflib. EncodeGif writes the screen header and the loop
 * extension, then WriteFrame chooses a palette for each frame, maps its pixels to indices and
 * writes them. Index 255 stands for transparency in every frame, so the control block and the
 * search in Nearest must agree on it.
 */
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "encode/Encode.h"
#include "engine/core/Error.h"

namespace encode {
namespace {

constexpr int kTransparent = 255;

void Check(int result) {
  if (result != GIF_OK) throw engine::Error("cannot encode the GIF");
}

// The most used colours, which suits flat art: its areas keep their exact colour.
std::vector<GifColorType> ChoosePalette(const engine::Picture& picture) {
  struct Use {
    int count = 0;
    GifColorType color;
  };
  std::map<int, Use> similar;
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4) {
    const GifColorType color{picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]};
    // The five high bits of each channel form the key, so close colours share one entry: 200 and
    // 207 both give 25.
    Use& use = similar[(color.Red >> 3) << 10 | (color.Green >> 3) << 5 | color.Blue >> 3];
    // The entry keeps the last colour seen, not an average, so a flat area keeps its exact value.
    use = {use.count + 1, color};
  }
  std::vector<Use> uses;
  for (const auto& [key, use] : similar) uses.push_back(use);
  // The map yields its keys in ascending order and a stable sort keeps that order among equal
  // counts, so the same picture gives the same palette.
  std::ranges::stable_sort(uses, std::greater(), &Use::count);
  // Cuts the rarest colours or pads with the commonest, to match the 256 entries that WriteFrame
  // declares.
  uses.resize(256, uses.front());

  std::vector<GifColorType> palette;
  for (const Use& use : uses) palette.push_back(use.color);
  return palette;
}

GifPixelType Nearest(const std::vector<GifColorType>& palette, const std::uint8_t* rgba) {
  // Alpha 127 is transparent, 128 is opaque.
  if (rgba[3] < 128) return kTransparent;
  const auto distance = [rgba](GifColorType color) {
    return std::abs(color.Red - rgba[0]) + std::abs(color.Green - rgba[1]) + std::abs(color.Blue - rgba[2]);
  };
  const auto first = palette.begin();
  // Searches entries 0 to 254, so that an opaque pixel cannot get the transparent index.
  return static_cast<GifPixelType>(std::ranges::min_element(first, first + kTransparent, {}, distance) -
                                   first);
}

void WriteFrame(GifFileType* file, const engine::Gif::Frame& frame) {
  // GIF delays count hundredths of a second, so 0.04 becomes 4. Disposing to the background clears
  // each frame before the next, or old pixels would show through transparent ones.
  const GraphicsControlBlock control{DISPOSE_BACKGROUND, false,
                                     static_cast<int>(std::lround(frame.seconds * 100)), kTransparent};
  std::array<GifByteType, 4> block;
  EGifGCBToExtension(&control, block.data());
  Check(EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, block.size(), block.data()));

  const engine::Picture& picture = frame.picture;
  std::vector<GifColorType> palette = ChoosePalette(picture);
  const ColorMapObject colors{256, 8, false, palette.data()};
  Check(EGifPutImageDesc(file, 0, 0, picture.width, picture.height, false, &colors));
  std::vector<GifPixelType> pixels;
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4)
    pixels.push_back(Nearest(palette, &picture.rgba[at]));
  // Passes all rows as one run.
  Check(EGifPutLine(file, pixels.data(), static_cast<int>(pixels.size())));
}

}  // namespace

std::string EncodeGif(const engine::Gif& gif) {
  std::string bytes;
  const auto write = [](GifFileType* file, const GifByteType* data, int count) {
    static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(data), count);
    return count;
  };
  const auto close = [](GifFileType* file) { EGifCloseFile(file, nullptr); };
  std::unique_ptr<GifFileType, decltype(close)> file(EGifOpen(&bytes, write, nullptr));
  // Selects GIF89a, the version that has extensions.
  EGifSetGifVersion(file.get(), true);
  Check(EGifPutScreenDesc(file.get(), gif.width, gif.height, 8, 0, nullptr));

  // The loop count goes low byte first: 300 becomes 44, 1.
  const GifByteType loops[] = {1, static_cast<GifByteType>(gif.loopCount),
                               static_cast<GifByteType>(gif.loopCount >> 8)};
  Check(EGifPutExtensionLeader(file.get(), APPLICATION_EXT_FUNC_CODE));
  Check(EGifPutExtensionBlock(file.get(), 11, "NETSCAPE2.0"));
  Check(EGifPutExtensionBlock(file.get(), sizeof loops, loops));
  Check(EGifPutExtensionTrailer(file.get()));
  for (const engine::Gif::Frame& frame : gif.frames) WriteFrame(file.get(), frame);
  // Closing writes the end of the GIF through the callback, so it must come before the bytes are
  // returned.
  file.reset();
  return bytes;
}

}  // namespace encode
