/*
 * Turns tagged UTF-8 text into placed letters and adds them to a draw list. LayOut reads the
 * letters, breaks them into lines measured in ems and, if asked, shrinks the size until they fit.
 * Measure and DrawText call it before they use the widths and the size that it leaves in mutable
 * members. That layout is kept until the text or one of its conditions changes. Since const calls
 * write this state, two threads must not use one block at once.
 */
#include "engine/render/text/TextBlock.h"

#include <algorithm>
#include <bit>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Of outlines and shadows: the night's deep violet.
constexpr Color kOutlineColor{0.09f, 0.06f, 0.17f, 1};
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
// Thirty steps of 0.95 end at about 0.21 of the full size, so 32 goes no lower than about 6.9,
// even if the text still does not fit.
constexpr int kMostShrinkSteps = 30;

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // Keeps the bits after the length mark. For the bytes C3 A9 the length is 2 and this gives 3;
  // the next byte makes it 3 << 6 | 0x29, which is 0xE9.
  char32_t code = lead & (0xFF >> (length + 1));
  for (int taken = 1; taken < length; ++taken) {
    // The byte that breaks the sequence is not taken, so it starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes a style tag from the front of the text, if one is there.
bool TakeTag(std::string_view& text, bool& bold, std::optional<Color>& color) {
  if (Take(text, "<b>")) return bold = true;
  if (Take(text, "</b>")) {
    bold = false;
    return true;
  }
  if (Take(text, "</color>")) {
    color.reset();
    return true;
  }
  std::string_view rest = text;
  if (!Take(rest, "<color=")) return false;
  const std::size_t end = rest.substr(0, 10).find('>');
  const std::optional<Color> named = end == rest.npos ? std::nullopt : Color::FromHex(rest.substr(0, end));
  // Only the copy `rest` has moved so far, so a color tag that cannot be read stays in the text
  // and shows as plain letters.
  if (!named) return false;
  color = named;
  text = rest.substr(end + 1);
  return true;
}

}  // namespace

void TextBlock::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  // The conditions do not include the text, so a new text has to drop the layout here.
  laidOutFor_.reset();
}

void TextBlock::ReadLetters() const {
  letters_.clear();
  bool tagged = false;
  std::optional<Color> color;
  for (std::string_view rest = text_; !rest.empty();) {
    if (TakeTag(rest, tagged, color)) continue;
    const char32_t code = TakeCharacter(rest);
    if (code >= ' ' || code == '\n') letters_.push_back({{code, bold || tagged}, color});
  }
}

void TextBlock::BreakLines(float emsPerLine) const {
  Fonts& fonts = Service<Fonts>();
  lineWidths_.clear();
  // A line's width does not count the spaces at its end.
  float pen = 0, width = 0, widthBeforeWord = 0;
  std::size_t lineStart = 0, wordStart = 0;
  for (std::size_t index = 0; index < letters_.size(); ++index) {
    Placed& placed = letters_[index];
    const char32_t code = placed.letter.code;
    placed.x = pen;
    placed.line = static_cast<int>(lineWidths_.size());
    if (code != '\n') pen += fonts.Advance(placed.letter);

    // A space never breaks a line, even past the limit, and leaves `width` as it was before it.
    if (code == ' ') {
      wordStart = index + 1;
      widthBeforeWord = width;
    } else if (code == '\n' || (pen > emsPerLine && index > lineStart)) {
      // A word moves down whole, unless it is alone on its line.
      const bool movesWord = code != '\n' && wordStart > lineStart;
      // With every advance 1 em and 4 ems to a line, "ab cd" overflows at d. The word began at
      // index 3, so the first line gets width 2 and c and d are placed again on the next.
      lineWidths_.push_back(movesWord ? widthBeforeWord : width);
      lineStart = wordStart = movesWord ? wordStart : index + (code == '\n');
      // The loop's increment then resumes at lineStart. A finished line has taken at least one
      // letter, so lineStart is at least 1 and this cannot wrap.
      index = lineStart - 1;
      pen = width = 0;
    } else {
      width = pen;
    }
  }
  // Even an empty text gets one line, without which Extent would have no maximum to take.
  lineWidths_.push_back(width);
}

Vec2 TextBlock::Extent() const {
  const auto lines = static_cast<float>(lineWidths_.size());
  return Vec2(std::ranges::max(lineWidths_), 1 + (lines - 1) * lineSpacing) * shownSize_;
}

void TextBlock::LayOut(const Conditions& conditions) const {
  if (std::exchange(laidOutFor_, conditions) == conditions) return;
  ReadLetters();
  shownSize_ = fontSize;
  // A rectangle that was sized to this very text must hold it, whatever the rounding.
  const Vec2 room = conditions.room * 1.0001f;
  for (int step = 0;; ++step, shownSize_ *= kShrinkStep) {
    // A smaller size fits more ems, so each step breaks the lines anew: a width of 320 is 10 ems
    // at size 32 and about 10.5 at 30.4.
    BreakLines(wrap ? room.x / shownSize_ : kEndless);
    if (!conditions.fit || step == kMostShrinkSteps || (Extent().x <= room.x && Extent().y <= room.y)) return;
  }
}

Vec2 TextBlock::Measure(float width) const {
  const bool isKnown = laidOutFor_ && laidOutFor_->room.x == width;
  // With `fit` off the height does not affect the layout, so the known one is passed to match what
  // was last laid out and avoid doing it again.
  LayOut({{width, isKnown ? laidOutFor_->room.y : 0}, fontSize, lineSpacing, bold, wrap, false});
  return Extent();
}

void TextBlock::DrawText(DrawList& list, const Mat4& toWorld, const Rect& area, Color color) const {
  if (text_.empty() || color.a <= 0) return;
  LayOut({area.Size(), fontSize, lineSpacing, bold, wrap, fit});
  Fonts& fonts = Service<Fonts>();
  const float pixels = glm::length(list.ToPixels(toWorld, {{0, 0}, {0, shownSize_}}).Size());

  // Each line is one em high, with its capitals in the middle.
  const Vec2 share(static_cast<float>(align) / 2, static_cast<float>(valign) / 2);
  const float top = area.max.y - (area.Size().y - Extent().y) * share.y;
  // With capitals 0.7 em high, the base line is 0.85 em below the top, which leaves 0.15 em above
  // them and below.
  const float baseLine = top - (1 + fonts.CapHeight()) / 2 * shownSize_;

  const auto pass = [&](Vec2 shift, float widen, std::optional<Color> plain) {
    for (const Placed& placed : letters_) {
      if (placed.letter.code <= ' ') continue;
      const Fonts::Glyph glyph = fonts.Rasterize(placed.letter, pixels, widen);
      const Vec2 pen =
          shift + Vec2(area.min.x + (area.Size().x - lineWidths_[placed.line] * shownSize_) * share.x +
                           placed.x * shownSize_,
                       baseLine - static_cast<float>(placed.line) * lineSpacing * shownSize_);
      list.Add({&fonts.Atlas()}, toWorld,
               {pen + glyph.area.min * shownSize_, pen + glyph.area.max * shownSize_}, glyph.uv,
               plain.value_or(placed.color ? placed.color->WithAlpha(color.a) : color));
    }
  };
  // The outline lies under the whole letter, so it has to fade faster or it would show through.
  const Color rim = kOutlineColor.WithAlpha(color.a * color.a);
  // Dividing by fontSize makes both shrink with the text: at 40 shrunk to 38, a shadow of 4 moves
  // 3.8. The shadow is widened too, to match the outlined letter.
  if (shadow != Vec2(0)) pass(shadow * shownSize_ / fontSize, outline / fontSize, rim);
  if (outline > 0) pass({0, 0}, outline / fontSize, rim);
  pass({0, 0}, 0, std::nullopt);
}

}  // namespace engine
