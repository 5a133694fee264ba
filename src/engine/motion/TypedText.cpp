/*
 * Shows a growing part of a text that may contain style tags. FirstPiece splits off one tag or one
 * UTF-8 character at a time; CountCharacters uses it to measure the text, and Beginning to cut it.
 * TextTrack turns the share of time passed into a number of characters and calls the setter only
 * when that number changes.
 */
#include <algorithm>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine::tween {
namespace {

constexpr std::string_view kStyles[] = {"b", "i", "color", "size"};

// A style tag or one character.
struct Piece {
  std::size_t size = 1;
  std::string_view style;  // Empty for a character.
  bool closes = false;
};

// "<color=red>" gives size 11 and style "color", and "</b>" gives size 4, style "b" and closes. A
// tag with another name is plain text, so its "<" is returned as a character by itself. Reading
// text[1] is within bounds because a ">" was found after the "<". The text must not be empty, as
// the size is at least 1.
Piece FirstPiece(std::string_view text) {
  if (const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos; end != text.npos) {
    const bool closes = text[1] == '/';
    const std::string_view inside = text.substr(0, end).substr(closes ? 2 : 1);
    const std::string_view name = inside.substr(0, inside.find('='));
    if (std::ranges::count(kStyles, name) > 0) return {end + 1, name, closes};
  }
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are taken along and no
  // character is cut in two.
  Piece character;
  while (character.size < text.size() && (text[character.size] & 0xC0) == 0x80) ++character.size;
  return character;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  while (!text.empty()) {
    const Piece piece = FirstPiece(text);
    if (piece.style.empty()) ++count;
    text.remove_prefix(piece.size);
  }
  return count;
}

// The first `count` characters, with the styles that are open there closed.
std::string Beginning(std::string_view text, int count) {
  std::vector<std::string_view> open;
  std::size_t end = 0;
  // Stops right behind the last counted character: two characters of "a<b>bc</b>" end at "a<b>b",
  // and the loop below adds the "</b>", innermost style first.
  while (count > 0 && end < text.size()) {
    const Piece piece = FirstPiece(text.substr(end));
    end += piece.size;
    if (piece.style.empty()) {
      --count;
    } else if (!piece.closes) {
      open.push_back(piece.style);
    } else if (!open.empty()) {
      open.pop_back();
    }
  }
  std::string beginning(text.substr(0, end));
  for (; !open.empty(); open.pop_back()) beginning.append("</").append(open.back()).append(">");
  return beginning;
}

// Reveals a text character by character.
class TextTrack final : public Track {
 public:
  TextTrack(std::string text, std::function<void(std::string)> set)
      : text_(std::move(text)), set_(std::move(set)), count_(CountCharacters(text_)) {}

  float Begin() override {
    // No count equals -1, so the first Apply reports even when it shows no characters yet.
    shown_ = -1;
    return static_cast<float>(count_);
  }
  void Apply(float share) override {
    const int count = std::clamp(Blend(0, count_, share), 0, count_);
    if (std::exchange(shown_, count) != count) set_(count == count_ ? text_ : Beginning(text_, count));
  }

 private:
  // Must be declared before count_, which is computed from it during construction.
  std::string text_;
  std::function<void(std::string)> set_;
  int count_;
  int shown_ = -1;
};

}  // namespace

Tween TypeText(const Tracked& target, std::string text, float seconds, std::function<void(std::string)> set) {
  return Play(target, std::make_unique<TextTrack>(std::move(text), std::move(set)), seconds)
      .Eased(Ease::Linear);
}

}  // namespace engine::tween
