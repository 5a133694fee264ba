/*
 * Starts the whole game on a virtual clock, plays the tutorial up to its first stop and then opens
 * the pause dialog over it. Two parties can thus hold the track, the tutorial and the dialog, and
 * the tests check which of them may set it going again.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/scene/Host.h"
#include "foundation/records/SaveData.h"
#include "menus/dialogs/PausePanel.h"
#include "play/flow/SongStart.h"
#include "play/flow/SoundManager.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

// The whole game, at the moment when the first-run tutorial has stopped for a note.
struct TutorialPause : testing::Test {
  void SetUp() override {
    Run(0.1);
    SaveData::Instance().isAcceptProctol = true;  // For now, to leave out the guide pages.
    StartSong(TutorialSong());
    // The song starts some time after StartSong, so this waits for it, for at most 60 game
    // seconds.
    for (int second = 0; second < 60 && !Track().IsPlaying(); ++second) Run(1);
    SaveData::Instance().isAcceptProctol = false;
    Run(30);
    ASSERT_TRUE(Track().IsPaused());
  }

  void Run(double seconds) {
    for (; seconds > 0; seconds -= 0.02) {
      clock.Advance(0.02);
      game.RunFrame();
    }
  }
  static AudioSource& Track() { return *SoundManager::instance->BgmAudio; }
  static PausePanel& Pause() {
    return UIManager::Instance().ShowPanel(UIType::PAUSE, false).Owner().Get<PausePanel>();
  }

  test::TempDir data;
  // The game is built from the members above it, so it has to be declared last; it is then also
  // destroyed first.
  VirtualClock clock;
  Host host;
  app::Game game{{.dataDir = data / "run", .resources = test::ProgramPath("resources")}, clock, host, 1};
};

TEST_F(TutorialPause, ResumesOnlyWhatTheTutorialHasLetGo) {
  Pause().ContinueGame();
  EXPECT_TRUE(Track().IsPaused());

  PausePanel& released = Pause();
  // The tutorial lets go while the dialog is open: the track has to wait for ContinueGame.
  SoundManager::instance->ResumeBgSound();
  EXPECT_TRUE(Track().IsPaused());
  released.ContinueGame();
  EXPECT_TRUE(Track().IsPlaying());

  PausePanel& stopped = Pause();
  SoundManager::instance->StopBgSound();
  stopped.ContinueGame();
  EXPECT_TRUE(Track().IsPaused());
}

TEST_F(TutorialPause, QuittingRemovesTheTracksAndCompletesTheFirstRun) {
  Pause().ClossPevivePanel();
  Run(5);
  EXPECT_FALSE(Track().Clip());
  EXPECT_TRUE(SaveData::Instance().isAcceptProctol);
}

}  // namespace
