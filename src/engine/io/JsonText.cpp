// Json to and from text: the one file that includes nlohmann-json.
#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const std::string* Intern(std::string_view file) {
  static std::mutex mutex;
  static auto& names = *new std::set<std::string, std::less<>>;  // Outlives every static Json.
  const std::lock_guard lock(mutex);
  return &*names.emplace(file).first;
}

// Walks the text for the parser, through a position that the builder can see as well.
struct SharedCursor {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  char operator*() const { return **position; }
  SharedCursor& operator++() {
    ++*position;
    return *this;
  }
  bool operator==(const SharedCursor& other) const { return *position == *other.position; }

  const char** position;
};

// Leaves one member per key, where the key first appeared and with its last value.
void MergeDuplicates(Json::Object& members) {
  constexpr std::size_t kFewEnoughToScan = 16;
  const bool indexed = members.size() > kFewEnoughToScan;
  std::unordered_map<std::string, std::size_t> index;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    std::size_t place = indexed ? index.try_emplace(members[i].first, kept).first->second : 0;
    while (place < kept && members[place].first != members[i].first) ++place;
    if (place != i) members[place] = std::move(members[i]);
    if (place == kept) ++kept;
  }
  members.resize(kept);
}

// The library's message without its error code and its own account of the place.
std::string_view ProblemIn(std::string_view message) {
  constexpr std::size_t kMaxLength = 200;  // It quotes the last token, however long.
  std::size_t start = message.find(" - ");
  start = start != message.npos ? start + 3 : message.find(']') + 2;
  return message.substr(start, kMaxLength);
}

nlohmann::ordered_json ToLibrary(const Json& value) {
  if (value.IsNull()) return nullptr;
  if (value.IsBool()) return value.Bool();
  if (value.IsInteger()) return value.Int64();
  if (value.IsNumber()) return value.Number();
  if (value.IsString()) return value.String();
  if (value.IsArray()) {
    nlohmann::ordered_json::array_t items;
    items.reserve(value.Items().size());
    for (const Json& item : value.Items()) items.push_back(ToLibrary(item));
    return items;
  }
  nlohmann::ordered_json::object_t members;
  members.reserve(value.Members().size());
  for (const auto& [key, member] : value.Members()) members.emplace_back(key, ToLibrary(member));
  return members;
}

}  // namespace

// Builds a Json from the parser's events, and stamps each value with the place where it begins.
class JsonBuilder {
 public:
  JsonBuilder(std::string_view text, std::string_view file)
      : file_(Intern(file)),
        read_(text.data()),
        end_(read_ + text.size()),
        counted_(read_),
        line_start_(read_) {}

  Json Build() {
    nlohmann::json::sax_parse(SharedCursor{&read_}, SharedCursor{&end_}, this,
                              nlohmann::json::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/true);
    return std::move(root_);
  }

  // The parser's events, under the names it calls.
  bool null() { return Add(std::monostate{}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) {
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                              : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(value); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_array(std::size_t) { return Open(Json::Array{}); }
  bool end_array() { return Close(); }
  bool start_object(std::size_t) { return Open(Json::Object{}); }
  bool key(std::string& name) {
    CountLinesTo(read_);
    std::get<Json::Object>(open_.back()->value_).emplace_back(name, nullptr);
    return true;
  }
  bool end_object() {
    MergeDuplicates(std::get<Json::Object>(open_.back()->value_));
    return Close();
  }
  bool parse_error(std::size_t, const std::string&, const std::exception& error) {
    if (read_ > counted_) CountLinesTo(read_ - 1);
    throw Error("{}:{}:{}: {}", *file_, line_, counted_ - line_start_ + 1, ProblemIn(error.what()));
  }

 private:
  template <class T>
  bool Add(T&& value) {
    Next().value_ = std::forward<T>(value);
    return true;
  }

  template <class Container>
  bool Open(Container empty) {
    constexpr std::size_t kUsualSize = 4;
    Json& value = Next();
    if (open_.size() >= Json::kMaxDepth)
      value.Fail(fmt::format("nested deeper than {} levels", Json::kMaxDepth));
    empty.reserve(kUsualSize);
    value.value_ = std::move(empty);
    open_.push_back(&value);
    return true;
  }

  bool Close() {
    CountLinesTo(read_);
    open_.pop_back();
    return true;
  }

  // Makes room for the value that was just read.
  Json& Next() {
    Json* value = &root_;
    if (!open_.empty()) {
      auto* items = std::get_if<Json::Array>(&open_.back()->value_);
      value = items ? &items->emplace_back() : &std::get<Json::Object>(open_.back()->value_).back().second;
    }
    CountLinesTo(TokenStart());
    value->file_ = file_;
    value->line_ = line_;
    value->column_ = static_cast<std::uint32_t>(counted_ - line_start_ + 1);
    CountLinesTo(TokenEnd());
    return *value;
  }

  // Only blanks, separators and comments lie between the previous token and this one.
  const char* TokenStart() const {
    std::string_view rest(counted_, read_);
    while (!rest.empty()) {
      std::size_t skip = 1;
      if (rest.starts_with("//")) {
        // The parser ends a line comment at a NUL too.
        skip = rest.find_first_of(std::string_view("\r\n\0", 3));
      } else if (rest.starts_with("/*")) {
        skip = rest.find("*/", 2) + 2;
      } else if (rest[0] > ' ' && rest[0] != ',' && rest[0] != ':') {
        break;
      }
      rest.remove_prefix(std::min(skip, rest.size()));
    }
    return rest.data();
  }

  // To see where a number ends, the parser has read one character past it.
  const char* TokenEnd() const {
    const bool number = counted_ < end_ && (*counted_ == '-' || (*counted_ >= '0' && *counted_ <= '9'));
    return number ? read_ - 1 : read_;
  }

  void CountLinesTo(const char* position) {
    for (const char* at = counted_; at < position; ++at) {
      if (*at != '\n') continue;
      ++line_;
      line_start_ = at + 1;
    }
    counted_ = position;
  }

  const std::string* file_;
  const char* read_;  // How far the parser has come.
  const char* end_;
  const char* counted_;  // How far lines have been counted.
  const char* line_start_;
  std::uint32_t line_ = 1;
  Json root_;
  std::vector<Json*> open_;  // The unfinished lists and objects, outermost first.
};

Json Json::Parse(std::string_view text, std::string_view file) {
  if (text.size() > kMaxBytes) throw Error("{}: larger than {} bytes", file, kMaxBytes);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return JsonBuilder(text, file).Build();
}

std::string Json::Dump(int indent) const {
  return ToLibrary(*this).dump(indent, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
