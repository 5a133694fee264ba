#include "play/charts/NoteTables.h"

#include "play/charts/LooseJson.h"

using namespace engine;

namespace {

// Whether the number alone tells how it was written. If so, no text needs to be made for it.
bool IsPlain(const Json& time) { return time.IsNumber() || time.String() == TextOf(NumberOf(time)); }

}  // namespace

bool WrittenTimes::Add(const Json& time) {
  return IsPlain(time) ? numbers_.insert(NumberOf(time)).second : texts_.insert(time.String()).second;
}

bool WrittenTimes::Has(const Json& time) const {
  return IsPlain(time) ? numbers_.contains(NumberOf(time)) : texts_.contains(time.String());
}

void NoteTables::Store(NoteData note) {
  note.Index = static_cast<int>(ArrayReachDic.size() + ArrayOtherReachDic.size());
  (note.Note_Who ? ArrayReachDic : ArrayOtherReachDic).push_back(std::move(note));
}
