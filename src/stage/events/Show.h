#pragma once

#include <map>

#include "stage/events/Cue.h"

// Adds a show's events to the one table. Each file of events ends with a constant of this class.
class Show {
 public:
  using Run = void (*)(const Cue& cue);
  using Table = std::map<std::string_view, Run>;

  Show(std::initializer_list<Table::value_type> events) { All().insert(events); }

  // By name, which is exact.
  static Table& All() {
    static Table table;
    return table;
  }
};
