#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

// Splits a line as a shell does, with quotes, backslashes and # comments, but expands nothing.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace drive
