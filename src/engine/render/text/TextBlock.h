#pragma once

#include <string>
#include <vector>

#include "engine/render/Roles.h"
#include "engine/render/text/Fonts.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// A text with its style, laid out in a rectangle: what every kind of label has in common. The text is UTF-8
// and may hold <b> and <color=#RRGGBB> tags.
class TextBlock : public TextHolder {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  struct Placed {
    Letter letter;
    std::optional<Color> color;
    float x = 0;  // In ems, from the start of its line.
    int line = 0;
  };

  template <class T>
  static void DescribeText(Schema<T>& schema) {
    schema.Field("text", &TextBlock::SetText);
    schema.Field("size", &TextBlock::fontSize);
    schema.Field("bold", &TextBlock::bold);
    schema.Field("align", &TextBlock::align, {"left", "center", "right"});
    schema.Field("valign", &TextBlock::valign, {"top", "middle", "bottom"});
    schema.Field("wrap", &TextBlock::wrap);
    schema.Field("fit", &TextBlock::fit);
    schema.Field("lineSpacing", &TextBlock::lineSpacing);
    schema.Field("outline", &TextBlock::outline);
    schema.Field("shadow", &TextBlock::shadow);
  }

  virtual ~TextBlock() = default;

  const std::string& Text() const final { return text_; }
  void SetText(std::string_view text);

  // The room that it takes at its full size when it may be `width` wide.
  Vec2 Measure(float width) const;
  void DrawText(DrawList& list, const Mat4& toWorld, const Rect& area, Color color) const;

  float fontSize = 32;
  bool bold = false;
  Align align = Align::Center;
  VerticalAlign valign = VerticalAlign::Middle;
  bool wrap = false;
  bool fit = false;  // Shrinks until it fits its rectangle.
  float lineSpacing = 1.15f;
  // Both are a deep violet, and are measured like the size.
  float outline = 0;
  Vec2 shadow{0};

 private:
  // All that a layout depends on, but for the text.
  struct Conditions {
    Vec2 room;
    float fontSize;
    float lineSpacing;
    bool bold;
    bool wrap;
    bool fit;

    bool operator==(const Conditions&) const = default;
  };

  void LayOut(const Conditions& conditions) const;
  void ReadLetters() const;
  void BreakLines(float emsPerLine) const;
  Vec2 Extent() const;

  std::string text_;
  mutable std::optional<Conditions> laidOutFor_;
  mutable std::vector<Placed> letters_;
  mutable std::vector<float> lineWidths_;
  mutable float shownSize_ = 0;
};

}  // namespace engine
