#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers as text and back, and small text tools. None of it depends on the machine's locale.
namespace engine {

// Halves round away from zero: FixedText(2.5, 0) is "3", and PercentText(0.4, 2) is "40.00%".
std::string FixedText(double value, int decimals);
std::string PercentText(double fraction, int decimals);

// The shortest text that reads back as the same number: "0.1", "60".
std::string NumberText(float value);
std::string NumberText(double value);

// The whole text must be one finite decimal number that fits, with an optional sign and blanks around it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// The same, but these throw.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// Only the letters A to Z change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string Trim(std::string_view text);
// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
// Every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
