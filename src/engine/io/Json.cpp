/*
 * Gives checked access to JSON values, and builds, changes and compares them. The typed getters
 * throw through Fail when the kind is wrong, and the message starts with the value's place in its
 * file. Whole numbers are held as 64-bit integers apart from other numbers, yet both count as
 * numbers when read or compared. The versions for changing a value reuse the const ones, so the
 * checks exist once.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Error.h"

namespace engine {
namespace {

std::string_view KindOf(const Json& value) {
  if (value.IsNull()) return "null";
  if (value.IsBool()) return "true or false";
  if (value.IsNumber()) return "a number";
  if (value.IsString()) return "a text";
  return value.IsArray() ? "a list" : "an object";
}

[[noreturn]] void FailKind(const Json& value, std::string_view wanted) {
  value.Fail(fmt::format("expected {}, found {}", wanted, KindOf(value)));
}

// Goes through the shortest text that identifies the float, so 0.1f becomes the double 0.1 and not
// 0.10000000149011612.
double WithSameDigits(float value) {
  char digits[32];
  double result = value;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, result);
  return result;
}

}  // namespace

Json::Json(float value) : value_(WithSameDigits(value)) {}

bool Json::Bool() const {
  if (!IsBool()) FailKind(*this, "true or false");
  return std::get<bool>(value_);
}

int Json::Int() const {
  const std::int64_t value = Int64();
  if (!std::in_range<int>(value)) Fail(fmt::format("{} is out of range", value));
  return static_cast<int>(value);
}

std::int64_t Json::Int64() const {
  // Integers are returned directly, as a double cannot hold all of them: 9007199254740993 would
  // come back as 9007199254740992.
  if (IsInteger()) return std::get<std::int64_t>(value_);
  const double value = Number();
  // A number such as 3.0 passes as 3, while 3.5 fails. NaN fails here too, because it differs from
  // itself.
  if (value != std::trunc(value)) Fail(fmt::format("expected a whole number, found {}", value));
  // The upper bound itself is excluded: 2 to the power of 63 is exact as a double but one more
  // than the largest 64-bit integer.
  if (value < -0x1p63 || value >= 0x1p63) Fail(fmt::format("{} is out of range", value));
  return static_cast<std::int64_t>(value);
}

double Json::Number() const {
  if (!IsNumber()) FailKind(*this, "a number");
  return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : std::get<double>(value_);
}

const std::string& Json::String() const {
  if (!IsString()) FailKind(*this, "a text");
  return std::get<std::string>(value_);
}

const Json::Array& Json::Items() const {
  if (!IsArray()) FailKind(*this, "a list");
  return std::get<Array>(value_);
}

// Casting const away is sound, because this overload is only called on a value that may be
// changed.
Json::Array& Json::Items() { return const_cast<Array&>(std::as_const(*this).Items()); }

const Json::Object& Json::Members() const {
  if (!IsObject()) FailKind(*this, "an object");
  return std::get<Object>(value_);
}

Json::Object& Json::Members() { return const_cast<Object&>(std::as_const(*this).Members()); }

const Json& Json::operator[](std::string_view key) const {
  if (const Json* member = Find(key)) return *member;
  // Find also returns null for a value that is no object, so the kind is tested here to report the
  // real problem.
  if (!IsObject()) FailKind(*this, "an object");
  Fail(fmt::format("\"{}\" is missing", key));
}

const Json& Json::operator[](std::size_t index) const {
  const Array& items = Items();
  if (index >= items.size())
    Fail(fmt::format("expected at least {} items, found {}", index + 1, items.size()));
  return items[index];
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, value] : std::get<Object>(value_)) {
    if (name == key) return &value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// Turns null into an object first, so a new value can be filled straight away. An existing key
// keeps its place and gets the new value; on any other kind, Members throws. Returns this object,
// not the member, so that calls can be chained.
Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) value_ = Object{};
  if (Json* member = Find(key)) {
    *member = std::move(value);
  } else {
    Members().emplace_back(key, std::move(value));
  }
  return *this;
}

Json& Json::Push(Json value) {
  // As in Set, null becomes an empty container, and any other kind that is not a list throws.
  if (IsNull()) value_ = Array{};
  Items().push_back(std::move(value));
  return *this;
}

std::string Json::Place() const {
  return file_ ? fmt::format("{}:{}:{}", *file_, line_, column_) : "(built in code)";
}

void Json::Fail(std::string_view problem) const { throw Error("{}: {}", Place(), problem); }

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : Members()) {
    // The member's value reports the failure, so the message points at the unknown key's entry and
    // not at the whole object.
    if (std::ranges::find(keys, name) == keys.end()) value.Fail(fmt::format("unknown key \"{}\"", name));
  }
}

bool Json::operator==(const Json& other) const {
  // An integer and a double are stored as different alternatives, which would never compare equal,
  // so 1 and 1.0 are compared as numbers.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return Number() == other.Number();
  if (!IsObject() || !other.IsObject()) return value_ == other.value_;
  // The order of members does not matter: {"a":1,"b":2} equals {"b":2,"a":1}. The sizes are
  // compared first, since a missing member on this side would otherwise go unnoticed.
  return Members().size() == other.Members().size() &&
         std::ranges::all_of(Members(), [&](const Member& member) {
           const Json* match = other.Find(member.first);
           return match && *match == member.second;
         });
}

}  // namespace engine
