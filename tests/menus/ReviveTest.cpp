#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/scene/Host.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "menus/dialogs/RevivePanel.h"
#include "play/flow/SongStart.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

constexpr int kSong = 1085;
constexpr int kWeek = 1;

// The whole game, playing a song that nobody presses a key for, so that it fails.
struct Revive : testing::Test {
  void SetUp() override {
    Run(0.1);
    SaveData::Instance().isAcceptProctol = true;
  }

  void Play(bool freeSide) {
    SaveData& state = SaveData::Instance();
    state.IsFreeMode = freeSide;
    state.currmap = kWeek;
    // A week already failed goes straight to the countdown, without its dialogue.
    state.StoryMapDic[kWeek].isfall = true;
    StartSong(DataManager::SongDataList.at(kSong));
    AwaitFailure();
  }
  // The dialog stays up under the loading panel until the song has been started again.
  void AwaitFailure() {
    const auto up = [] { return UIManager::Instance().IsActive(UIType::REVIVE); };
    for (int frame = 0; frame < 6000 && up(); ++frame) Run(0.02);
    for (int frame = 0; frame < 6000 && !up(); ++frame) Run(0.02);
    ASSERT_TRUE(up());
  }
  void Run(double seconds) {
    for (; seconds > 0.01; seconds -= 0.02) {
      clock.Advance(0.02);
      game.RunFrame();
    }
  }

  static RevivePanel& Dialog() { return Object::FindActive("RevivePanel(Clone)")->Get<RevivePanel>(); }
  static const Object& Group() { return Dialog().Owner().Child("bg/btn/freerevirebtn"); }
  static bool Leaving() { return UIManager::Instance().IsActive(UIType::LOAD); }
  static StorySongSingleItem& Record() { return SaveData::Instance().StorySongitem[std::to_string(kSong)]; }

  test::TempDir data;
  VirtualClock clock;
  Host host;
  app::Game game{{.dataDir = data / "run", .resources = test::ProgramPath("resources")}, clock, host, 1};
};

TEST_F(Revive, WithNoReviveLeftTheDialogDarkensAndGivesUpByItself) {
  ReviveState::revivenum = 0;
  Play(true);
  Run(1.4);
  EXPECT_FALSE(Leaving());
  EXPECT_GT(Group().LocalPosition().x, 1000);
  Run(0.2);
  EXPECT_TRUE(Leaving());
  EXPECT_EQ(ReviveState::revivenum, 999);
}

// The story side counts its own failures, and a retry there marks the week failed, so that the song starts
// again without its dialogue.
TEST_F(Revive, TheStorySideCountsApartAndItsRetryMarksTheWeekFailed) {
  Play(false);
  EXPECT_EQ(Record().Story_FailNum, 1);
  EXPECT_EQ(Record().Free_FailNum, 0);
  EXPECT_FALSE(Group().Child("Easy").IsActive());

  SaveData::Instance().StoryMapDic[kWeek].isfall = false;
  Dialog().AgainGameBtn();
  EXPECT_TRUE(SaveData::Instance().StoryMapDic[kWeek].isfall);
  AwaitFailure();
  EXPECT_EQ(Record().Story_FailNum, 2);
  EXPECT_EQ(Record().Free_FailNum, 0);
  EXPECT_TRUE(Group().Child("Easy").IsActive());

  Dialog().EasyBtnOnClick();
  EXPECT_TRUE(Record().Story_Easy);
  EXPECT_FALSE(Record().Free_Easy);
}

}  // namespace
