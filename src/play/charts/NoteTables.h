#pragma once

#include <memory_resource>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/io/Json.h"
#include "foundation/records/NoteData.h"

// Times as a chart wrote them. Two are the same when their texts are, so rounding to float joins none.
class WrittenTimes {
 public:
  // False when it was there already.
  bool Add(const engine::Json& time);
  bool Has(const engine::Json& time) const;

 private:
  std::pmr::monotonic_buffer_resource memory_;
  std::pmr::unordered_set<double> numbers_{&memory_};
  std::unordered_set<std::string> texts_;
};

// The two sides of a chart while it is read, each in storing order.
struct NoteTables {
  WrittenTimes& TimesOf(bool player) { return player ? SelfReachDic : ReachDic; }
  // Numbers the note and appends it to its side.
  void Store(NoteData note);

  std::vector<NoteData> ArrayReachDic;  // The player's.
  std::vector<NoteData> ArrayOtherReachDic;
  WrittenTimes SelfReachDic;  // The player's.
  WrittenTimes ReachDic;
};
