/*
 * Reads a value that may be written as a number or as text, and gives it the type the caller
 * needs. FloatOf goes through NumberOf and so shares its parsing and its range check.
 */
#include "play/charts/LooseJson.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/core/Text.h"

using namespace engine;

std::string TextOf(const Json& value) {
  // Integers do not pass through a double, which would lose digits beyond 2^53.
  if (value.IsInteger()) return std::to_string(value.Int64());
  if (value.IsNumber()) return fmt::format("{}", value.Number());
  if (value.IsBool()) return value.Dump();
  return value.String();
}

int IntOf(const Json& value) {
  if (!value.IsString()) return value.Int();
  if (const auto number = TryParseInt(value.String())) return *number;
  value.Fail(fmt::format("expected a whole number, found \"{}\"", value.String()));
}

double NumberOf(const Json& value) {
  const auto number = value.IsString() ? TryParseDouble(value.String()) : value.Number();
  if (!number) value.Fail(fmt::format("expected a number, found \"{}\"", value.String()));
  // The cast in FloatOf is undefined for a double outside float's range.
  if (std::abs(*number) > std::numeric_limits<float>::max())
    value.Fail(fmt::format("{} is out of range", *number));
  return *number;
}

float FloatOf(const Json& value) { return static_cast<float>(NumberOf(value)); }
