#include "foundation/records/SongData.h"

#include <charconv>

int SongData::Id() const {
  int id = 0;
  std::from_chars(SongID.data(), SongID.data() + SongID.size(), id);
  return id;
}

bool SongData::IsBuiltIn() const {
  return IsTutorial() || SongID == "1085" || SongID == "1086" || SongID == "1087";
}
