/*
 * Checks a command's words against its usage once, on construction, and then hands them out in
 * order. Each reading method takes its word through Text, which moves on by one, and Fail looks
 * back by one to name the culprit.
 */
#include "drive/Arguments.h"

#include <fmt/core.h>

#include <algorithm>

#include "drive/Words.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace drive {
namespace {

std::string Bare(const std::string& name) {
  return name.starts_with('[') ? name.substr(1, name.size() - 2) : name;
}

// A name in capitals stands for any word; one in small letters stands for itself.
bool Fits(const std::string& word, const std::string& name) {
  return std::ranges::any_of(engine::Split(Bare(name), '|'), [&](const std::string& choice) {
    return choice == word || choice == engine::ToUpper(choice);
  });
}

}  // namespace

Arguments::Arguments(std::string_view command, std::string_view usage, std::vector<std::string> words)
    : names_(SplitWords(usage)), words_(std::move(words)) {
  // The match stops at the first misfit or at the shorter end. For "ID down|up [SECONDS]", two
  // fitting words stop at an optional name and pass, while one stops at "down|up" and throws. Only
  // that next name is looked at, so optional names belong at the end.
  const auto [word, name] = std::ranges::mismatch(words_, names_, Fits);
  if (word != words_.end() || (name != names_.end() && !name->starts_with('['))) {
    throw engine::Error("usage: {}{}{}", command, usage.empty() ? "" : " ", usage);
  }
}

int Arguments::Int() {
  if (const auto number = engine::TryParseInt(Text())) return *number;
  Fail("a whole number");
}

double Arguments::Number() {
  if (const auto number = engine::TryParseDouble(Text())) return *number;
  Fail("a number");
}

double Arguments::Seconds() {
  const auto seconds = engine::TryParseDouble(Text());
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!seconds || !(*seconds >= 0 && *seconds <= kMostSeconds)) {
    Fail(fmt::format("a number from 0 to {}", kMostSeconds));
  }
  return *seconds;
}

void Arguments::Fail(std::string_view expected) const {
  throw engine::Error("{} must be {}, not \"{}\"", Bare(names_[next_ - 1]), expected, words_[next_ - 1]);
}

}  // namespace drive
