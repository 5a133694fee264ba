/*
 * Runs the whole game on a virtual clock and a headless host to check what follows the end of a
 * chapter's song. The fixture opens the first of two songs, EndSong() ends it and checks what both
 * outcomes share, and the tests check where a won or an unfinished song leads.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/DataManager.h"
#include "foundation/ports/ChapterRow.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/ui/UIManager.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongStart.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

// A row of the chapter list, as the end of a song sees it.
struct Chapter final : Component, ChapterRow {
  void SaveProgress() override { ++saves; }
  int saves = 0;
};

// The whole game, playing the first song of a two-song chapter.
struct ChapterEnd : testing::Test {
  void SetUp() override {
    Run(0.1);
    UIManager::Instance().HideAllPanel(false);
    SaveData& state = SaveData::Instance();
    state.isAcceptProctol = state.IsFreeMode = state.IsOtherStoryMode = true;
    Object& row = Object::Create("Chapter");
    // The row has to outlive the load of the game scene below.
    row.KeepAcrossScenes();
    chapter = &row.Add<Chapter>();
    chapter->All_ThisItem_ID = {"1085", "1086"};
    state.storyItem = &*chapter;
    Service<Scenes>().Load(LoadScene::kGameScene);
    Run(0.1);
    // OpenSong() below is given GameManager::Song(), so the current song must be set first.
    GameManager::Instance().curSong = DataManager::SongDataList.at(1085);
    OpenSong(GameManager::Song());
    OverGameBus::AddListener(GameSceneEvent::OverGame, &*chapter, [this] { ++results; });
    Run(0.1);
  }
  void TearDown() override { EXPECT_EQ(World::Current().Failures(), 0); }

  void Run(double seconds) {
    // The 0.01 margin absorbs rounding in the repeated subtraction: 0.1 seconds gives five frames
    // of 0.02.
    for (; seconds > 0.01; seconds -= 0.02) {
      clock.Advance(0.02);
      game.RunFrame();
    }
  }

  // The order matters: game is built last, from the folder, the clock and the host above it.
  test::TempDir data;
  VirtualClock clock;
  HeadlessHost host{{720, 1280}};
  app::Game game{{.dataDir = data / "run", .resources = test::ProgramPath("resources")}, clock, host, 1};
  Handle<Chapter> chapter;
  int results = 0;
};

// Ends the song, and waits out the pause after it.
void EndSong(ChapterEnd& run, bool done) {
  GameDataUI::instance->StoryModeOver(done);
  EXPECT_TRUE(SaveData::Instance().songInfo.at("1085").isWatchVideo);
  EXPECT_FALSE(GameManager::IsPlay);
  // The save must not come at once: it is due between 0.2 and 0.4 seconds after the end.
  run.Run(0.2);
  EXPECT_EQ(run.chapter->saves, 0) << "before the pause";
  run.Run(0.2);
  EXPECT_EQ(run.chapter->saves, 1);
  EXPECT_FALSE(run.chapter->IsClear);
}

TEST_F(ChapterEnd, AWonSongLeadsToTheNext) {
  EndSong(*this, true);
  EXPECT_EQ(chapter->SongIndex, 1);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(GameManager::Song().SongID, "1086");
}

TEST_F(ChapterEnd, AnUnfinishedSongGoesBackToTheListWithTheChapterWhereItStood) {
  EndSong(*this, false);
  EXPECT_EQ(chapter->SongIndex, 0);
  EXPECT_EQ(results, 0);
  EXPECT_EQ(GameManager::Song().SongID, "1085");
  // Leaves time for the return to the main scene.
  Run(4);
  EXPECT_EQ(Service<Scenes>().ActiveIndex(), LoadScene::kMainScene);
}

}  // namespace
