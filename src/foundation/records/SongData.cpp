#include "foundation/records/SongData.h"

#include <charconv>

#include "foundation/records/GameConfig.h"

namespace {

// The songs after this one were published to a folder of their own.
constexpr int kLastSongOfFirstFolder = 1240;
constexpr std::string_view kLaterSongsFolder = "/ZUBS/ZUB1/V1.1.7/";

}  // namespace

int SongData::Id() const {
  int id = 0;
  std::from_chars(SongID.data(), SongID.data() + SongID.size(), id);
  return id;
}

std::string SongData::ServerFolder() const {
  return std::string(Id() <= kLastSongOfFirstFolder ? GameConfig::DownloadSubUrl : kLaterSongsFolder);
}

bool SongData::IsBuiltIn() const {
  return IsTutorial() || SongID == "1085" || SongID == "1086" || SongID == "1087";
}
