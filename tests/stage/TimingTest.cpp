/*
 * Checks when a stage's timed rows and effects run, against a silent track that drives the song
 * clock. A test chooses a song, files rows under its id, starts the schedule with SoundStart or
 * AwakeEvents, and then runs game time to just before and just after a row is due. Rows of the
 * test's own cue write into a shared list, which shows both order and repetition; other effects
 * are read from the stage's objects.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/media/sound/AudioClip.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "foundation/records/GameManager.h"
#include "play/catalogue/JsonSong.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/notes/BigBox.h"
#include "stage/events/Show.h"
#include "support/TestWorld.h"

namespace {

using enum GameSceneEvent;
using testing::ElementsAre;

// Both layers start transparent and Guest starts inactive, so a row that acts on them leaves a
// visible change.
constexpr char kStage[] = R"({"children": [
  {"name": "Mask", "components": {"SpriteRenderer": {"color": "#00000000"}}},
  {"name": "BlackLayer", "components": {"SpriteRenderer": {"color": "#00000000"}}},
  {"name": "Ball"}, {"name": "Guest", "active": false}]})";

// Shared by all the tests, because the cue below is registered once for the program; the fixture
// clears it.
std::vector<std::string> cued;
// Mark's rows carry this name in assetsName, and the text they put in thingname arrives here as
// Value1.
const Show kShow{{"Test timing mark", [](const Cue& cue) { cued.push_back(cue.Value1()); }}};

// A stage and a 40 s track, for what depends on the song clock.
struct StageTiming : testing::Test {
  StageTiming() {
    app::RegisterComponents(Service<Registry>());
    game.Make(R"({"components": {"AudioSource": [{}, {}], "SoundManager": {}, "JsonSong": {}}})");
    // 40 * 8000 zero samples in one channel at 8000 a second make 40 s of silence, longer than the
    // 34.8 s that the blackout test plays.
    SoundManager::instance->BgmAudio->SetClip(AudioClip::FromSamples(std::vector(40 * 8000, 0.f), 1, 8000));
    // This Mask belongs to the manager's own object and is the red light. The Mask that Alpha
    // reads is the one in kStage.
    manager = game.Make(R"({"components": {"BGManager": {}}, "children": [
        {"name": "Mask", "components": {"SpriteRenderer": {"color": "#FF000000"}}}]})")
                  .Get<BGManager>();
    manager->NewEventShow(game.Make(kStage));
    cued.clear();
    GameManager::IsPlay = true;
    ReviveState::IsRevive = false;
  }
  // These flags are static and would otherwise carry over into the next test.
  ~StageTiming() override { GameManager::IsPlay = BigBox::ISMOVE = false; }

  // The id is held in two places, and both must agree. Add files rows under the manager's id, so
  // Choose comes first.
  void Choose(const char* id) { GameManager::Song().SongID = manager->songData.SongID = id; }
  void Add(SongData row) {
    JsonSong::instance->eventdatadic[manager->songData.SongID].push_back(std::move(row));
  }
  // The time is in milliseconds on the song clock.
  void Mark(float time, std::string text) {
    Add({.startTime = time, .assetsName = "Test timing mark", .thingname = std::move(text)});
  }
  void Post(GameSceneEvent event, double thenSeconds) {
    SceneBus::PostNotification(event, nullptr);
    game.Run(thenSeconds);
  }
  float Alpha(const char* child) {
    return manager->ParentObj->Child(child).Get<SpriteRenderer>().GetColor().a;
  }

  test::TestWorld game;
  Handle<BGManager> manager;
};

TEST_F(StageTiming, OnlySongsThatCanHaveEventsScheduleThem) {
  // The ids sit in pairs on either side of a limit: 1151 schedules nothing and 1152 does. The list
  // is not cleared between songs, so a row that ran again under a later song would show up too.
  for (const char* id : {"1001", "1085", "1151", "1152", "1171", "1172"}) {
    Choose(id);
    Mark(0, id);
    Post(SoundStart, 0.1);
  }
  EXPECT_THAT(cued, ElementsAre("1085", "1152", "1172"));
}

TEST_F(StageTiming, APauseHoldsThePendingRows) {
  Choose("1172");
  Mark(1000, "row");
  Post(SoundStart, 0.5);
  // The 5 s at scale 0 do not count: 0.5 + 0.45 gives 0.95 s, just short of the row at 1000 ms,
  // and another 0.1 s passes it.
  Time::SetScale(0);
  game.Run(5);
  Time::SetScale(1);
  game.Run(0.45);
  EXPECT_THAT(cued, ElementsAre());
  game.Run(0.1);
  EXPECT_THAT(cued, ElementsAre("row"));
}

TEST_F(StageTiming, AScheduledRowKeepsTheValuesItWasScheduledWith) {
  Choose("1172");
  Mark(500, "as scheduled");
  Post(SoundStart, 0.1);
  // The table changes 0.1 s after scheduling, well before either row is due, so reading it late
  // would cue the wrong text.
  JsonSong::instance->eventdatadic.clear();
  Mark(500, "read later");
  game.Run(0.5);
  EXPECT_THAT(cued, ElementsAre("as scheduled"));
}

TEST_F(StageTiming, ARevivalRunsEachRowStillAheadOnceAndOnTheSongClock) {
  Choose("1172");
  Mark(500, "before");
  Mark(3000, "after");
  Post(SoundStart, 1);
  // Two revivals in a row would cue "after" twice if the first one's schedule survived the second.
  // The waits while the music is stopped add up to 9 s, so a row timed by game time would come far
  // too early.
  for (int revival = 0; revival < 2; ++revival) {
    SoundManager::instance->StopBgSound();
    Post(Revive, 4);
    Post(ReviveSuccess, 0.5);
    SoundManager::instance->ResumeBgSound();
    game.Run(0.5);
  }
  // Runs to 50 ms before the row at 3000, wherever the clock stands after the revivals.
  game.Run((2950 - SoundManager::Clock()) / 1000);
  EXPECT_THAT(cued, ElementsAre("before"));
  game.Run(0.1);
  EXPECT_THAT(cued, ElementsAre("before", "after"));
}

TEST_F(StageTiming, LegacyRowsRunFromTheStageBuildPastAFailureAndEndAtARevival) {
  Choose("1063");
  manager->songData.SongScene = "scene38";
  // The stage has no object of this name, so this row fails; the rows after it must still run.
  Add({.startTime = 100, .eventtype = 7, .assetsName = "Nobody"});
  Add({.startTime = 100, .endTime = 1000, .eventtype = 2});
  Add({.startTime = 200, .eventtype = 7, .assetsName = "Guest"});
  // Would darken the mask from 2 s on. The revival comes at 1.4 s, and the last check, at about
  // 5.5 s, falls inside this row's span.
  Add({.startTime = 2000, .endTime = 9000, .eventtype = 2});
  manager->AwakeEvents();
  game.Run(0.9);
  EXPECT_EQ(Alpha("Mask"), 1);
  EXPECT_TRUE(manager->ParentObj->Child("Guest").IsActive());
  game.Run(0.5);
  EXPECT_EQ(Alpha("Mask"), 0);
  Post(Revive, 0.1);
  Post(ReviveSuccess, 4);
  EXPECT_EQ(Alpha("Mask"), 0);
}

TEST_F(StageTiming, TheLegacyReviveFormTakesOnlyTheRowsStillAheadOnTheSongClock) {
  Choose("1063");
  Add({.startTime = 500, .eventtype = 7, .assetsName = "Guest"});
  Add({.startTime = 3000, .eventtype = 7, .assetsName = "Ball"});
  manager->ParentObj->Child("Ball").SetActive(false);
  Post(SoundStart, 1);
  const double now = SoundManager::Clock();
  // At about 1 s, Guest's row at 500 ms is past and must be skipped, while Ball's at 3000 ms is
  // still due.
  manager->ChangeOhterColltorRevive();
  game.Run((2950 - now) / 1000);
  EXPECT_FALSE(manager->ParentObj->Child("Ball").IsActiveSelf());
  game.Run(0.1);
  EXPECT_TRUE(manager->ParentObj->Child("Ball").IsActiveSelf());
  EXPECT_FALSE(manager->ParentObj->Child("Guest").IsActiveSelf());
}

TEST_F(StageTiming, TheBlackoutFallsAndLiftsByTheSongClock) {
  Choose("1039");
  // Clear at 25.8 s, black at 33.8 s and clear again at 34.8 s.
  Post(SoundStart, 25.8);
  EXPECT_EQ(Alpha("BlackLayer"), 0);
  game.Run(8);
  EXPECT_EQ(Alpha("BlackLayer"), 1);
  game.Run(1);
  EXPECT_EQ(Alpha("BlackLayer"), 0);
}

TEST_F(StageTiming, TheRedLightFlashesFromHalfwayAndStartsAnewAfterARevival) {
  // Runs all the frames even after a change is seen, so that the counts below add up to exact
  // moments.
  const auto flashesWithin = [this](int frames) {
    const auto& light = manager->Owner().Child("Mask").Get<SpriteRenderer>();
    const float before = light.GetColor().a;
    bool changed = false;
    while (frames-- > 0) {
      game.Frame();
      changed |= light.GetColor().a != before;
    }
    return changed;
  };
  Choose("1030");
  Post(SoundStart, 0);
  // Together these place the first flash between frames 2150 and 2250 after the start.
  EXPECT_FALSE(flashesWithin(2150));
  EXPECT_TRUE(flashesWithin(100));
  ReviveState::IsRevive = true;
  // Gives the light time to react to the revival before its colour is taken as the one to compare
  // with.
  game.Run(0.1);
  EXPECT_FALSE(flashesWithin(300));
  ReviveState::IsRevive = false;
  EXPECT_TRUE(flashesWithin(250));
}

}  // namespace
