#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace bench {

// Adds a measurement to the one table. Each file of figures ends with a constant of this class.
class Figure {
 public:
  using Measure = double (*)();
  // One value for each of the figures' names, in their order.
  using MeasureAll = std::vector<double> (*)();

  // What several figures take from one costly run, which is made once for all of them.
  struct Run {
    std::function<std::vector<double>()> measure;
    std::optional<std::vector<double>> values;
  };
  struct Entry {
    std::shared_ptr<Run> run;
    std::size_t index = 0;
  };

  Figure(std::string_view name, Measure measure) {
    Add({name}, [measure] { return std::vector{measure()}; });
  }
  Figure(std::initializer_list<std::string_view> names, MeasureAll measure) { Add(names, measure); }

  static std::map<std::string_view, Entry>& All() {
    static std::map<std::string_view, Entry> table;
    return table;
  }

 private:
  static void Add(std::initializer_list<std::string_view> names,
                  std::function<std::vector<double>()> measure) {
    const auto run = std::make_shared<Run>(Run{std::move(measure), std::nullopt});
    std::size_t index = 0;
    for (const std::string_view name : names) All().emplace(name, Entry{run, index++});
  }
};

}  // namespace bench
