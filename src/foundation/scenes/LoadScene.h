#pragma once

#include "foundation/records/SongData.h"
#include "foundation/scenes/PendingSave.h"
#include "services/Engine.h"

namespace engine {
class SceneLoad;
}

// Starts the game, and moves it between its scenes.
class LoadScene : public Component {
 public:
  // By build index.
  enum Scene { kEntryScene, kStartScene, kMainScene, kGameScene };

  static inline Handle<LoadScene> Instance;

  // Behind the loading panel, which calls `action` in the game scene.
  void LoadGameScene(SongRef data, Action action);
  // From the title menu to the main screen, and back.
  void LoadGametoMain(Action action);
  void MainSceneToStart();
  // From a song to the main screen. The form with an argument is free play's, whatever its value.
  void LoadStoryMainScene();
  void LoadStoryMainScene(bool issucces);
  // From the tutorial to the title menu.
  void LoadStoryStartScene();
  // Reloads the active scene, and comes out on the main screen.
  void LoadMainScene();

 private:
  enum class Return { Story, FreePlay };

  void Awake() override;
  void Start() override;
  void Update() override;

  void ReturnFromSong(Return from);
  Routine Welcome(Ref<SceneLoad> load, Return from);
  Routine ShowBannerAfter(Ref<SceneLoad> load);

  PendingSave pendingSave_;
};
