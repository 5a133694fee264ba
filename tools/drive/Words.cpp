/*
 * Splits a line by consuming the front of one shared view. SplitWords skips blanks, TakeWord takes
 * characters up to the next unquoted blank, and TakeQuoted takes those up to the closing quote.
 */
#include "drive/Words.h"

#include "engine/core/Error.h"

namespace drive {
namespace {

bool IsBlank(char letter) { return letter == ' ' || letter == '\t' || letter == '\r'; }

char Take(std::string_view& rest) {
  if (rest.empty()) throw engine::Error("the line ends inside quotes or after a backslash");
  const char letter = rest.front();
  rest.remove_prefix(1);
  return letter;
}

std::string TakeQuoted(std::string_view& rest, char quote) {
  std::string text;
  for (char letter = Take(rest); letter != quote; letter = Take(rest)) {
    // Inside double quotes a backslash vanishes just before ", \, $ or `: "a\$b" gives a$b, while
    // "a\nb" keeps its backslash.
    const bool escapes = quote == '"' && letter == '\\' && rest.find_first_of("\"\\$`") == 0;
    text += escapes ? Take(rest) : letter;
  }
  return text;
}

std::string TakeWord(std::string_view& rest) {
  std::string word;
  while (!rest.empty() && !IsBlank(rest.front())) {
    const char letter = Take(rest);
    if (letter == '"' || letter == '\'') {
      word += TakeQuoted(rest, letter);
    } else {
      word += letter == '\\' ? Take(rest) : letter;
    }
  }
  return word;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  // A # counts where a word would begin, so a#b stays one word.
  while (!line.empty() && line.front() != '#') {
    if (IsBlank(line.front())) {
      line.remove_prefix(1);
    } else {
      words.push_back(TakeWord(line));
    }
  }
  return words;
}

}  // namespace drive
