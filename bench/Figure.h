#pragma once

#include <map>
#include <string_view>

namespace bench {

// Adds a measurement to the one table. Each file of figures ends with a constant of this class.
class Figure {
 public:
  using Measure = double (*)();

  Figure(std::string_view name, Measure measure) { All().emplace(name, measure); }

  static std::map<std::string_view, Measure>& All() {
    static std::map<std::string_view, Measure> table;
    return table;
  }
};

}  // namespace bench
