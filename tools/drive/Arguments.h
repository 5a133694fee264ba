#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

// Hands a command its arguments from left to right. A bad one throws, under the name that the usage gives it.
class Arguments {
 public:
  // `usage` is like "ID down|up [SECONDS]". Throws unless the count of words, and every choice, fits it.
  Arguments(std::string_view command, std::string_view usage, std::vector<std::string> words);

  bool HasMore() const { return next_ < words_.size(); }

  const std::string& Text() { return words_.at(next_++); }
  int Int();
  double Number();
  // From 0 to a day of game time: a longer wait would run for hours, or for good, before it answers.
  static constexpr double kMostSeconds = 86'400;
  double Seconds();

 private:
  // Blames the word that was read last.
  [[noreturn]] void Fail(std::string_view expected) const;

  std::vector<std::string> names_;
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

}  // namespace drive
