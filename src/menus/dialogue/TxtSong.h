#pragma once

#include "foundation/records/SongData.h"
#include "menus/dialogue/TalkScript.h"
#include "services/Engine.h"

// Reads a song's dialogue when the song is prepared. A dialogue that is missing or malformed has no lines.
class TxtSong : public Component {
 public:
  static inline Handle<TxtSong> instance;

  void ParseTxt();
  void VantoluxParseTxt();
  // Empty when the song has none.
  std::string SongInfoTxt() const;

  TalkScript script;

 private:
  void Awake() override;

  SongData data;
};
