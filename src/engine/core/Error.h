#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace engine {

// A failure whose text is fit for the log: it says what was wrong, and where.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace engine
