/*
 * Turns PNG and JPEG bytes into RGBA pixels and back, and shrinks pictures. Decoding reads the
 * size straight out of the file's header and checks it before SDL_image takes memory for the
 * pixels, then copies the surface into a Picture. Shrinking goes down in halvings on pixels whose
 * alpha has been multiplied in first. Surfaces laid over a Picture borrow its memory, so the
 * Picture has to outlive them.
 */
#include "engine/media/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/Error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  // Also what ends the walk through a JPEG that has no frame segment.
  if (at + count > bytes.size()) throw Error("the picture is cut short");
  std::uint32_t value = 0;
  // The cast keeps bytes above 127 from turning negative where char is signed. 01 2C gives 1 * 256
  // + 44 = 300.
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

PictureSize Checked(std::uint32_t width, std::uint32_t height) {
  // At the limit a picture takes 8192 * 8192 * 4 bytes, which is 256 MiB, and both sides fit an
  // int.
  if (width == 0 || height == 0 || width > Picture::kMaxSide || height > Picture::kMaxSide) {
    throw Error("a picture of {} x {} pixels is not supported", width, height);
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

// Walks the segments up to the one that starts the frame.
PictureSize JpegSize(std::string_view bytes) {
  // Starts behind the two bytes of the start-of-image marker.
  for (std::size_t at = 2;;) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    // These three lie among the frame markers but hold no frame size.
    const bool isTable = marker == 0xFFC4 || marker == 0xFFC8 || marker == 0xFFCC;
    if (marker >= 0xFFC0 && marker <= 0xFFCF && !isTable) {
      // Behind the marker come two bytes of length and one of precision, then the height, and only
      // then the width.
      return Checked(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    // FFD0 to FFD9 have no length to skip by, and at FFDA the scan begins, which a frame has to
    // precede.
    if (marker < 0xFFC0 || (marker >= 0xFFD0 && marker <= 0xFFDA)) throw Error("the picture is damaged");
    // FFFF is padding, so one byte is skipped and the second FF may begin a marker. Otherwise the
    // length counts itself but not the marker: a length of 16 moves on by 18.
    at += marker == 0xFFFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
}

void StartLibrary() {
  // Its own start on first use is not safe on several threads at once.
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // SDL keeps an error text for each thread, and frees it only for threads of its own making.
  thread_local const struct Farewell {
    // Runs as a thread ends, if that thread has ever come through StartLibrary.
    ~Farewell() { SDL_TLSCleanup(); }
  } farewell;
}

// The surface owns no pixels: the picture must stay alive, and its vector unresized, while the
// surface is in use. A const picture may only be read through it.
Surface View(const Picture& picture) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                             picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
          &SDL_FreeSurface};
}

// Pixels in the format that the file has.
Surface Load(std::string_view bytes) {
  StartLibrary();
  ReadPictureSize(bytes);  // Refuses an absurd size before the memory for it is taken.

  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 has SDL_image close the source, on failure too.
  Surface decoded(IMG_Load_RW(source, 1), &SDL_FreeSurface);
  if (!decoded) throw Error("the picture is damaged: {}", IMG_GetError());
  return decoded;
}

Picture ToPicture(Surface decoded) {
  Picture picture(decoded->w, decoded->h);
  // With blending, colours would be mixed into the empty target: 200 at alpha 128 would arrive as
  // about 100. Without it all four channels are copied as they are.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, View(picture).get(), nullptr) != 0) {
    throw Error("the picture cannot be converted: {}", SDL_GetError());
  }
  return picture;
}

bool IsSize(const Picture& picture, PictureSize size) {
  return picture.width == size.width && picture.height == size.height;
}

}  // namespace

Color Picture::At(int x, int y) const {
  // The size_t comes first so that the product is not worked out in int. In a picture 10 wide,
  // pixel (3, 2) starts at 4 * 10 * 2 + 4 * 3 = 92.
  const auto channel = [&](int index) {
    return rgba.at((std::size_t{4} * width * y) + 4 * x + index) / 255.f;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

PictureSize ReadPictureSize(std::string_view bytes) {
  if (bytes.starts_with(kJpegSignature)) return JpegSize(bytes);
  // Behind the signature stand four bytes of chunk length and then the chunk's name. That puts the
  // width at byte 16 of the file and the height at byte 20.
  if (!bytes.starts_with(kPngSignature) || bytes.substr(kPngSignature.size()).find("IHDR") != 4) {
    throw Error("the picture is neither PNG nor JPEG");
  }
  return Checked(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

Picture DecodePicture(std::string_view bytes) { return ToPicture(Load(bytes)); }

ShrunkPicture DecodeShrunk(std::string_view bytes, PictureSize size) {
  Surface decoded = Load(bytes);
  if (size.width > decoded->w || size.height > decoded->h || size.width < 1 || size.height < 1) {
    throw Error("a picture of {} x {} pixels cannot shrink to {} x {}", decoded->w, decoded->h, size.width,
                size.height);
  }
  ShrunkPicture shrunk;
  const bool whole = size.width == decoded->w && size.height == decoded->h;
  // The shortcut below works in the surface's own memory, so it needs RGBA32 there already, and a
  // size that really shrinks.
  if (whole || decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    shrunk.picture = ToPicture(std::move(decoded));
    shrunk.opaque = PremultiplyAlpha(shrunk.picture.rgba);
    if (!whole) shrunk.picture = ShrinkPicture(shrunk.picture, size);
    return shrunk;
  }
  // Premultiplied where it lies, and let go after the first halving has read it.
  shrunk.opaque = true;
  for (int y = 0; y < decoded->h; ++y) {
    // Rows are found by pitch, since a surface may pad them beyond four bytes a pixel.
    auto* row = static_cast<std::uint8_t*>(decoded->pixels) + std::ptrdiff_t{y} * decoded->pitch;
    // With &= each row is still premultiplied after one has proved not opaque; a short circuit
    // would skip the rest.
    shrunk.opaque &= PremultiplyAlpha({row, std::size_t{4} * decoded->w});
  }
  Picture step(std::max(size.width, (decoded->w + 1) / 2), std::max(size.height, (decoded->h + 1) / 2));
  if (SDL_SoftStretchLinear(decoded.get(), nullptr, View(step).get(), nullptr) != 0) {
    throw Error("the picture cannot be shrunk: {}", SDL_GetError());
  }
  // Gives the full-size pixels back before ShrinkPicture takes memory for further steps.
  decoded.reset();
  shrunk.picture = IsSize(step, size) ? std::move(step) : ShrinkPicture(step, size);
  return shrunk;
}

Picture ShrinkPicture(const Picture& picture, PictureSize size) {
  if (size.width > picture.width || size.height > picture.height || size.width < 1 || size.height < 1) {
    throw Error("a picture of {} x {} pixels cannot shrink to {} x {}", picture.width, picture.height,
                size.width, size.height);
  }
  // A linear filter reads only the pixels next to a point, so halving first lets every pixel count.
  Picture shrunk;
  const Picture* from = &picture;
  while (from->width != size.width || from->height != size.height) {
    // Each side halves, rounded up, but stops at its target: 1000 to 300 goes by way of 500. A
    // side that has arrived stays while the other goes on.
    Picture step(std::max(size.width, (from->width + 1) / 2), std::max(size.height, (from->height + 1) / 2));
    if (SDL_SoftStretchLinear(View(*from).get(), nullptr, View(step).get(), nullptr) != 0) {
      throw Error("the picture cannot be shrunk: {}", SDL_GetError());
    }
    // The step has been filled by now, so the level it was read from can be dropped.
    shrunk = std::move(step);
    from = &shrunk;
  }
  return from == &picture ? picture : shrunk;
}

bool PremultiplyAlpha(std::span<std::uint8_t> rgba) {
  bool opaque = true;
  // The length must be a multiple of four. An empty span counts as opaque.
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    const int alpha = rgba[at + 3];
    if (alpha == 255) continue;
    opaque = false;
    // The 127 rounds to the nearest: 200 at alpha 127 gives 25527 / 255 = 100, where cutting off
    // would give 99.
    for (std::uint8_t& channel : rgba.subspan(at, 3))
      channel = static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  }
  return opaque;
}

std::string EncodePng(const Picture& picture) {
  StartLibrary();
  std::string bytes;
  SDL_RWops sink{};
  // A function pointer cannot capture, so the string travels in the sink itself.
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  const Surface surface = View(picture);
  // The 0 leaves the sink unclosed; it lives on the stack and has no close function.
  if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
    throw Error("the picture cannot be encoded: {}", IMG_GetError());
  }
  return bytes;
}

}  // namespace engine
