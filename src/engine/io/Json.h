#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A JSON value that remembers where it was read, so that every complaint about it names the file and the
// place. Objects keep their members in order. Asking for the wrong kind, or for a missing member, throws.
class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  static constexpr std::size_t kMaxBytes = 32 << 20;
  static constexpr int kMaxDepth = 128;

  // Reads JSON with comments. `file` names the text in messages. Throws when it is malformed, too large
  // or too deep.
  static Json Parse(std::string_view text, std::string_view file);

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : value_(value) {}
  template <std::integral T>
  Json(T value) : value_(static_cast<std::int64_t>(value)) {}
  Json(float value);  // Keeps the short decimal form: 0.1f is written as 0.1.
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(Array items) : value_(std::move(items)) {}
  Json(Object members) : value_(std::move(members)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  bool Bool() const;
  int Int() const;  // A whole number that fits.
  std::int64_t Int64() const;
  double Number() const;
  float Float() const { return static_cast<float>(Number()); }
  const std::string& String() const;
  const Array& Items() const;
  Array& Items();
  const Object& Members() const;
  Object& Members();

  const Json& operator[](std::string_view key) const;
  const Json& operator[](std::size_t index) const;
  // The member, or null when there is none or this is no object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);

  // Adds or replaces a member, or appends an item. A null value first becomes an object, or an array.
  Json& Set(std::string_view key, Json value);
  Json& Push(Json value);

  // On one line, or indented by so many spaces. Bytes that are not UTF-8 are replaced.
  std::string Dump(int indent = -1) const;

  // "file:line:column", or "(built in code)".
  std::string Place() const;
  // Throws an Error that reads "<place>: <problem>".
  [[noreturn]] void Fail(std::string_view problem) const;
  // Fails at the first member whose key is not listed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // Compares values, not places; 1 equals 1.0, and the order of members does not matter.
  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
  const std::string* file_ = nullptr;  // Interned for the life of the process.
  std::uint32_t line_ = 0;
  std::uint32_t column_ = 0;
};

}  // namespace engine
