/*
 * Reads and writes numbers and does small edits on text. The parsers share one template: TryParse
 * trims, reads and checks, and Parse turns its empty result into an Error. The other tools walk a
 * string_view and build a new string, so the caller's text stays as it was.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Error.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // For text that is all blanks, find_first_not_of gives npos, which min cuts to the size. The
  // view is then empty, and below npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, instead of passing as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // stop != end refuses "12px", and isfinite refuses "inf" and "nan", which from_chars accepts for
  // floating types.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
T Parse(std::string_view text) {
  if (const std::optional<T> value = TryParse<T>(text)) return *value;
  throw Error("\"{}\" is not a {}number", text, std::is_integral_v<T> ? "whole " : "");
}

std::string ShiftLetters(std::string_view text, char from_a, char to_a) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from_a && c < from_a + 26) c = static_cast<char>(c - from_a + to_a);
  }
  return result;
}

}  // namespace

std::string FixedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  // FixedText(-0.04, 1) rounds -0.4 to -0.0, which equals 0 and is replaced by a plain 0.0.
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);  // Never "-0".
}

std::string PercentText(double fraction, int decimals) { return FixedText(fraction * 100, decimals) + '%'; }

std::string NumberText(float value) { return fmt::format("{}", value); }
std::string NumberText(double value) { return fmt::format("{}", value); }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

int ParseInt(std::string_view text) { return Parse<int>(text); }
std::int64_t ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }
double ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  // What follows the last separator, even when empty: "a," gives "a" and "", and empty text gives
  // one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever. Inserted text is not searched again: replacing
  // "aa" with "b" in "aaa" gives "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

}  // namespace engine
