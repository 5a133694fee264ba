#pragma once

#include <map>

#include "foundation/records/SaveData.h"

// The reader of the game's built-in lists, as start-up and the saved state need it.
class Catalogue {
 public:
  // The reader makes itself known here when it wakes.
  static inline engine::Handle<Catalogue> current;

  // Throws, naming file and row, when a list is missing or malformed. It changes nothing.
  virtual void CheckLists() const = 0;
  // Reads the songs, the weeks and the skins.
  virtual void ReadLists() = 0;
  // Both are empty until then.
  virtual int WeekCount() const = 0;
  // By id; `type` is SkinData's.
  virtual std::map<int, SkinData>& Skins(int type) = 0;

 protected:
  ~Catalogue() = default;
};
