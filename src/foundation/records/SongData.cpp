#include "foundation/records/SongData.h"

#include <charconv>

#include "foundation/records/GameConfig.h"

int SongData::Id() const {
  int id = 0;
  std::from_chars(SongID.data(), SongID.data() + SongID.size(), id);
  return id;
}

bool SongData::IsBuiltIn() const {
  return IsTutorial() || SongID == "1085" || SongID == "1086" || SongID == "1087";
}

std::string SongData::ServerFolder() const {
  return Id() <= 1240 ? std::string(GameConfig::DownloadSubUrl) : "/ZUBS/ZUB1/V1.1.7/";
}
