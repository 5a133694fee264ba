/*
 * Measures characters and draws them into one shared atlas through FreeType. Advance gives widths
 * in ems, which hold for any size. Rasterize rounds the size to a ladder and looks in a cache; on
 * a miss it renders the shape and has Store place it on a shelf of the atlas. When the atlas is
 * nearly full, Store sets a flag and the next PrepareToDraw empties the cache, so a Glyph must not
 * be kept past that call.
 */
#include "engine/render/text/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kLargestSize = 256;
// Sizes come from a ladder, so that a label that grows or shrinks does not flood the atlas.
constexpr float kSizesPerOctave = 6;

int LadderSize(float pixels) {
  // Rounds up to sixths of an octave, but the 0.1 lets a size just over a step stay on it: 32 and
  // 32.3 both give 32, while 33 gives 36.
  const float step =
      std::ceil(std::log2(pixels > 6 ? std::min<float>(pixels, kLargestSize) : 6) * kSizesPerOctave - 0.1f);
  return static_cast<int>(std::lround(std::exp2(step / kSizesPerOctave)));
}

// White, with the bitmap as its alpha and a clear rim of one pixel.
Picture ToPicture(const FT_Bitmap& bitmap) {
  Picture picture(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    for (unsigned x = 0; x < bitmap.width; ++x) {
      std::uint8_t* pixel = &picture.rgba[4 * ((y + 1) * picture.width + x + 1)];
      std::fill_n(pixel, 3, 255);
      // Rows of the bitmap are `pitch` bytes apart, which can be more than its width.
      pixel[3] = bitmap.buffer[y * bitmap.pitch + x];
    }
  }
  return picture;
}

}  // namespace

struct Fonts::Faces {
  struct Found {
    FT_Face face;
    FT_UInt index;
  };

  ~Faces() {
    // The stroker was made from the library, so it goes first. The library then frees the faces
    // that it opened.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Face Open(const char* path) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) throw Error("cannot read the font {}", path);
    return face;
  }

  Found Find(Letter letter) const {
    const FT_Face first = letter.bold ? bold : normal;
    if (const FT_UInt index = FT_Get_Char_Index(first, letter.code)) return {first, index};
    // An index of 0 means that the face lacks the character. If the fallback lacks it too, the 0
    // stands and selects that face's missing-glyph shape.
    return {fallback, FT_Get_Char_Index(fallback, letter.code)};
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Face normal = nullptr;
  FT_Face bold = nullptr;
  FT_Face fallback = nullptr;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces_->library) != 0 || FT_Stroker_New(faces_->library, &faces_->stroker) != 0) {
    throw Error("cannot start FreeType");
  }
  faces_->normal = faces_->Open(ZUB5_FONT_NORMAL);
  faces_->bold = faces_->Open(ZUB5_FONT_BOLD);
  faces_->fallback = faces_->Open(ZUB5_FONT_FALLBACK);
  FT_Load_Char(faces_->normal, 'H', FT_LOAD_NO_SCALE);
  capHeight_ = static_cast<float>(faces_->normal->glyph->metrics.horiBearingY) / faces_->normal->units_per_EM;
  atlas_.white = true;
  Service<Drawing>().Add(Handle<BeforeDrawing>(this));
}

Fonts::~Fonts() = default;

float Fonts::Advance(Letter letter) {
  const auto [entry, isNew] = advances_.try_emplace(letter.code << 1 | letter.bold);
  if (isNew) {
    const auto [face, index] = faces_->Find(letter);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    entry->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return entry->second;
}

Fonts::Glyph Fonts::Rasterize(Letter letter, float pixels, float outline) {
  const int size = LadderSize(pixels);
  // Capped at half an em and rounded, so that close widths share a cache entry: 0.1 em at size 32
  // is 12.8, so 13 quarters. Times 16 that is 208 of FreeType's 64ths, or 3.25 pixels.
  const long quarterPixels =
      outline > 0 ? std::lround(std::min(outline, 0.5f) * static_cast<float>(size) * 4) : 0;
  // The fields cannot overlap: the outline is at most 512, which shifted by one stays below the
  // size at bit 16.
  const std::uint64_t key = std::uint64_t{letter.code} << 32 | size << 16 | quarterPixels << 1 | letter.bold;
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const auto [face, index] = faces_->Find(letter);
  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    // Caches an empty glyph, so a letter that failed is not tried again until the cache is
    // emptied.
    return glyphs_[key];
  }
  if (quarterPixels > 0) {
    FT_Stroker_Set(faces_->stroker, quarterPixels * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    FT_Glyph_StrokeBorder(&shape, faces_->stroker, false, true);
  }
  Glyph glyph;
  // On success the bitmap replaces the shape and the old one is freed; on failure the shape stays.
  // Either way one FT_Done_Glyph is due.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    if (drawn.bitmap.width > 0) glyph = Store(ToPicture(drawn.bitmap), {drawn.left - 1, drawn.top + 1}, size);
  }
  FT_Done_Glyph(shape);
  return glyphs_[key] = glyph;
}

Fonts::Glyph Fonts::Store(const Picture& picture, Vec2 topLeft, int pixels) {
  if (atlas_.IsEmpty()) atlas_.SetPicture(Picture(kAtlasSide, kAtlasSide));
  if (shelfX_ + picture.width > kAtlasSide) {
    shelfY_ += std::exchange(shelfHeight_, 0);
    shelfX_ = 0;
  }
  // Past row 1792 of 2048 a fresh start is requested, while the rows left still take letters until
  // it comes.
  full_ = full_ || shelfY_ + picture.height > kAtlasSide * 7 / 8;
  if (shelfY_ + picture.height > kAtlasSide) return {};

  atlas_.Patch(shelfX_, shelfY_, picture);
  const Vec2 corner(shelfX_, shelfY_), width(picture.width, 0), height(0, picture.height);
  shelfX_ += picture.width;
  shelfHeight_ = std::max(shelfHeight_, picture.height);
  const auto em = static_cast<float>(pixels);
  // Areas have y upwards but picture rows run down, so the area's lower corner is paired with the
  // picture's bottom edge.
  return {{(topLeft - height) / em, (topLeft + width) / em},
          {(corner + height) / float{kAtlasSide}, (corner + width) / float{kAtlasSide}}};
}

void Fonts::PrepareToDraw() {
  if (!std::exchange(full_, false)) return;
  glyphs_.clear();
  // The old pixels stay in the atlas; new letters are patched over them, clear rim included.
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace engine
