#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/records/SongData.h"

// The LOAD panel, as the moves between scenes need it.
class LoadingScreen {
 public:
  // Fetches what the song needs, loads the game scene, and there calls `startSong`.
  virtual void LeadToSong(SongRef song, engine::Action startSong) = 0;
  // These run the bar, then allow the held load and show the main screen, or the title menu.
  virtual void LeadToMainScreen(engine::Ref<engine::SceneLoad> load) = 0;
  virtual void LeadToTitleMenu(engine::Ref<engine::SceneLoad> load) = 0;

 protected:
  ~LoadingScreen() = default;
};
