#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"

namespace engine {

struct Letter {
  char32_t code = 0;
  bool bold = false;
};

// The game's typeface, as a service: measures letters, and draws them on demand into one shared atlas.
class Fonts : public Tracked, public BeforeDrawing {
 public:
  // A letter in the atlas. Its area is in ems from the pen's place on the base line.
  struct Glyph {
    Rect area;
    Rect uv;
  };

  // Throws when a font file is missing.
  Fonts();
  ~Fonts() override;

  // In ems.
  float Advance(Letter letter);
  float CapHeight() const { return capHeight_; }

  // The letter for about this many pixels to the em, widened all round by `outline` ems.
  Glyph Rasterize(Letter letter, float pixels, float outline);
  const Texture& Atlas() const { return atlas_; }

 private:
  struct Faces;

  void PrepareToDraw() override;
  Glyph Store(const Picture& picture, Vec2 topLeft, int pixels);

  std::unique_ptr<Faces> faces_;
  float capHeight_ = 0;
  std::unordered_map<std::uint32_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;

  // Filled shelf by shelf. Once it is nearly full, it starts afresh with the next frame.
  Texture atlas_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine
