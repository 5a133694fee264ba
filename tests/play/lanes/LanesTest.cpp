/*
 * Drives the lane field with charts written by the tests and compares the hits, misses and ghost
 * presses it announces. The fixture builds the world, registers the components and turns each bus
 * notification into a line in a shared list. A test hands notes to Play, which must come first
 * because the other helpers advance time only while the music sounds, then moves the song clock
 * and presses lanes. The order of the heard lines is checked as well as their content. Two further
 * tests read the singers' animation states instead.
 */
#include <gmock/gmock.h>

#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/motion/animator/Animator.h"
#include "engine/scene/Registry.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/screen/CameraSetting.h"
#include "play/Components.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/lanes/BtnOnClick.h"
#include "play/lanes/GamePlayController.h"
#include "play/notes/NotePool.h"
#include "support/OnlineWorld.h"
#include "support/Paths.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Note_Who marks the note as the player's. Times and hold lengths are in milliseconds, so a hold
// of 1000 starting at 1000 ends at 2000.
NoteData Mine(float time, int lane, float hold = 0) {
  return {.Note_Continued = hold, .Note_Type = lane, .Note_Reach = time, .Note_Who = true};
}

// Leaves Note_Who at its default. The alternate flag hands the note to the second opponent.
NoteData Theirs(float time, int lane, bool alternate = false) {
  return {.Note_Type = lane, .Note_Reach = time, .Note_Altanmi = alternate};
}

// The game's own lane field, playing a chart that the test writes, over a silent track.
class LanesTest : public testing::Test {
 protected:
  LanesTest() {
    game.world.Provide(std::make_shared<Resources>(test::ProgramPath("resources")));
    game.world.Provide(std::make_shared<Preferences>(game.resources / "data"));
    game.world.Provide(std::make_shared<Http>());
    RegisterPlayComponents(Service<Registry>());
    CameraSetting::CameraWidth = 7.2f;
    CameraSetting::CameraMult = 1;
    SaveData::Instance().isAcceptProctol = true;
    SaveData::Instance().vibrateSwitch = false;
    // Fails the running test on any logged error, so charts with odd content must also be handled
    // without one.
    Log::SetListener(
        [](Log::Level level, std::string_view text) { EXPECT_NE(level, Log::Level::Error) << text; });

    game.Make(
        R"({"components": {"AudioSource": [{}, {}], "SoundManager": {}, "JsonSong": {}, "PlayController": {}}})");
    game.Make(R"({"include": "Play/Lanes"})");
    Component* owner = &*SoundManager::instance;
    for (const auto& [event, word] : {std::pair{GameSceneEvent::NotePerfect, "perfect"},
                                      {GameSceneEvent::NoteCool, "cool"},
                                      {GameSceneEvent::NoteMiss, "miss"},
                                      {GameSceneEvent::NoteOtherTrigger, "sung"}}) {
      // Records a word and the note's own time rather than the time of the press, so a late hit on
      // the note at 1000 still reads "cool 1000".
      NoteBus::AddListener(event, owner, [this, word = word](const NoteObj& note) {
        heard.push_back(fmt::format("{} {}", word, note.Note_Reach));
      });
    }
    LaneBus::AddListener(GameSceneEvent::NoteShit, owner, [this] { heard.push_back("ghost"); });
    LaneBus::AddListener(GameSceneEvent::TutorialError, owner, [this] { heard.push_back("not yours"); });
  }

  void Play(std::vector<NoteData> notes, const char* id = "1100") {
    GameManager::Song().SongID = id;
    DataManager::SongMainDic[""] = std::make_shared<SongData>(SongData{.SongDic = std::move(notes)});
    SongBus::PostNotification(MainSceneEvent::ToGame, nullptr, GameManager::Song());
    // Twenty seconds of mono silence at 8000 samples a second. A chart must fit into it, because
    // the helpers below stop moving time once the music ends.
    SoundManager::instance->BgmAudio->SetClip(AudioClip::FromSamples(std::vector(20 * 8000, 0.f), 1, 8000));
    GameManager::IsPlay = GameConfig::LoginNote = true;
    game.Run(0.1);
    SceneBus::PostNotification(GameSceneEvent::LoginNote, nullptr);
    SceneBus::PostNotification(GameSceneEvent::SoundStart, nullptr);
  }

  // These stop early when the song does.
  void JumpTo(double time) { game.Frame((time - SoundManager::Clock()) / 1000); }
  // Takes ordinary frames until at most 10 ms remain, then one frame of exactly the rest, so the
  // arrival is not rounded to a frame length. It returns at once when the music is stopped, which
  // the tutorial tests use.
  void RunTo(double time) {
    while (IsSounding() && time - SoundManager::Clock() > 10) game.Frame();
    if (IsSounding()) JumpTo(time);
  }

  // The press is judged at exactly that time.
  void PressAt(double time, int lane) {
    // Stops 1 ms short, so that the 1 ms frame after the click brings the clock to the asked time.
    RunTo(time - 1);
    BtnOnClick::instance->Click_Down(lane);
    game.Frame(0.001);
  }
  void TapAt(double time, int lane) {
    PressAt(time, lane);
    BtnOnClick::instance->Click_Up(lane);
  }

  static bool IsSounding() { return SoundManager::instance->BgmAudio->IsPlaying(); }
  static int Queued(int lane) { return GamePlayController::instance->Que[lane].Count(); }

  test::OnlineWorld game;
  std::vector<std::string> heard;
};

// The taps straddle both limits. An offset of 71.9 ms is perfect and 72.1 ms is cool, early or
// late alike; 250 ms early and 270 ms late still hit, while 290 ms early and 300 ms late end in a
// miss.
TEST_F(LanesTest, PerfectEndsAt72MillisecondsAndReachAt275) {
  Play({Mine(1000, 0), Mine(2000, 1), Mine(3000, 2), Mine(4000, 3), Mine(5000, 0), Mine(6000, 0),
        Mine(7000, 0), Mine(8000, 0)});
  TapAt(1000 - 72.1, 0);
  TapAt(2000 - 71.9, 1);
  TapAt(3000 + 71.9, 2);
  TapAt(4000 + 72.1, 3);
  TapAt(5000 - 250, 0);
  TapAt(6000 + 270, 0);
  TapAt(7000 - 290, 0);
  TapAt(8000 + 300, 0);
  EXPECT_THAT(heard, ElementsAre("cool 1000", "perfect 2000", "perfect 3000", "cool 4000", "cool 5000",
                                 "cool 6000", "miss 7000", "miss 8000"));
}

// A calibration of 200 moves the centre of the window 200 ms later. The tap at 3270 is then 70 ms
// off and perfect, and the tap at 4000, exactly on its note, counts as 200 ms early and is only
// cool.
TEST_F(LanesTest, CalibrationMovesThePerfectWindow) {
  SaveData::Instance().caliBrateValue = 200;
  Play({Mine(1000, 0), Mine(3000, 0), Mine(4000, 0)});
  TapAt(1200, 0);
  TapAt(3270, 0);
  TapAt(4000, 0);
  EXPECT_THAT(heard, ElementsAre("perfect 1000", "perfect 3000", "cool 4000"));
}

TEST_F(LanesTest, ALongFrameLosesNoNote) {
  Play({Theirs(1000, 0), Mine(1100, 1)});
  RunTo(500);
  // A single frame of 1.5 s passes both notes. The opponent's note is sung within it, whereas the
  // player's miss is heard in a later frame.
  JumpTo(2000);
  EXPECT_THAT(heard, ElementsAre("sung 1000"));
  RunTo(2100);
  EXPECT_THAT(heard, ElementsAre("sung 1000", "miss 1100"));
  EXPECT_THAT(NotePool::instance->NoteBag, IsEmpty());
}

TEST_F(LanesTest, AHoldIsJudgedOnceWhetherLetGoOrKept) {
  Play({Mine(1000, 0, 1000), Mine(3000, 0, 500), Mine(3600, 0)});
  PressAt(1000, 0);
  RunTo(1400);
  // A hit hold stays in its lane's queue while the finger is down. Letting go at 1400, well before
  // its end at 2000, takes it out without a second judgement.
  EXPECT_EQ(Queued(0), 1);
  BtnOnClick::instance->Click_Up(0);
  RunTo(1420);
  EXPECT_EQ(Queued(0), 0);

  // The finger that stays down does not hit the next note.
  PressAt(3000, 0);
  RunTo(4500);
  EXPECT_THAT(heard, ElementsAre("perfect 1000", "perfect 3000", "miss 3600"));
  EXPECT_THAT(NotePool::instance->NoteBag, IsEmpty());
}

TEST_F(LanesTest, ANoteRemovesOnlyItsOwnQueueEntry) {
  Play({Mine(1000, 0), Mine(1510, 0), Mine(3000, 1, 1000), Mine(3200, 1)});
  // Too far apart, so the press is for the newer; the older one leaves later, without an entry.
  RunTo(1259);
  // At 1259 the older note is 259 ms late and the newer one 251 ms early, so both are within
  // reach. The press hits neither: the newer is still there for the tap at 1510.
  BtnOnClick::instance->Click_Down(0);
  BtnOnClick::instance->Click_Up(0);
  TapAt(1510, 0);

  // The tap leaves from behind the hold.
  PressAt(3000, 1);
  RunTo(3600);
  // The missed note at 3200 was queued behind the hold that lasts until 4000. Taking the front
  // entry instead of the note's own would have dropped the hold.
  ASSERT_EQ(Queued(1), 1);
  EXPECT_EQ(GamePlayController::instance->Que[1].Peek()->Note_Reach, 3000);
  EXPECT_THAT(heard, ElementsAre("miss 1000", "perfect 1510", "perfect 3000", "miss 3200"));
}

// Pressing a shadow note is what costs. The first is held past its whole length and gives one
// miss, and the second is left alone and gives neither a hit nor a miss.
TEST_F(LanesTest, AShadowNoteCostsOnceWhenHeldAndNothingWhenLeft) {
  std::vector notes{Mine(1000, 0, 600), Mine(2000, 1)};
  for (NoteData& note : notes) note.ShadowNote = true;
  Play(notes);
  PressAt(1000, 0);
  RunTo(3000);
  EXPECT_THAT(heard, ElementsAre("miss 1000"));
}

TEST_F(LanesTest, AnEmptyPressCostsOnlyInThePlayersTurn) {
  std::vector notes{Mine(1000, 0), Mine(2000, 0)};
  notes[0].IsSelfRound = true;
  Play(notes);
  // The taps at 500, before the first note, and at 2600, after the last, cost nothing. The press
  // at 1500 is 500 ms from either note, too far to hit one, and counts as a ghost.
  TapAt(500, 0);
  TapAt(1000, 0);
  PressAt(1500, 0);
  EXPECT_TRUE(NoteObj::IsMiss[0]);
  TapAt(2600, 0);
  EXPECT_THAT(heard, ElementsAre("perfect 1000", "ghost", "miss 2000"));
}

TEST_F(LanesTest, TheTutorialWaitsForEachTaughtNote) {
  SaveData::Instance().isAcceptProctol = false;
  std::vector notes{Theirs(1000, 0), Mine(2000, 1), Mine(3000, 2, 400), Mine(4000, 3)};
  // The song does not wait for this last note: it runs on past it and the note ends as an ordinary
  // miss.
  notes[3].RoundNum = 10;
  Play(notes, "1001");
  TapAt(900, 0);
  RunTo(5000);
  game.Run(1);
  // RunTo gave up when the music stopped near the note at 2000, and a further second of frames
  // must not move the song clock.
  EXPECT_NEAR(SoundManager::Clock(), 1990, 10);
  // With the music stopped, the time 0 asks for no waiting, so the press is made where the song
  // stands.
  TapAt(0, 1);

  RunTo(5000);
  PressAt(0, 2);
  // Pressing a taught hold does not restart the song by itself. The half second that follows
  // covers the hold's 400 ms, after which the song goes on.
  EXPECT_FALSE(IsSounding());
  game.Run(0.5);
  RunTo(5000);
  EXPECT_THAT(heard, ElementsAre("not yours", "sung 1000", "perfect 2000", "perfect 3000", "miss 4000"));
}

TEST_F(LanesTest, ALongFrameNeitherSkipsNorStrandsTheTutorial) {
  SaveData::Instance().isAcceptProctol = false;
  Play({Mine(1000, 0), Mine(3000, 0), Mine(3800, 0)}, "1001");
  // Out of the zone's far side, and then right across it until the next note is in reach.
  for (const auto& [from, to] : {std::pair{900, 1400}, {2500, 3700}}) {
    RunTo(from);
    // The first jump lands 400 ms behind the note at 1000. The second crosses the note at 3000 and
    // lands 100 ms before the one at 3800, yet the tap must still answer the note that was
    // crossed.
    JumpTo(to);
    game.Run(0.5);
    EXPECT_FALSE(IsSounding());
    TapAt(0, 0);
    EXPECT_TRUE(IsSounding());
  }
  EXPECT_THAT(heard, ElementsAre("perfect 1000", "perfect 3000"));
}

// Lanes run from 0 to 3. Notes in lanes 4 and -1 and a tap on lane 4 must leave no hit, no miss
// and no logged error, and must not disturb the valid note.
TEST_F(LanesTest, ALaneOutOfRangeIsSkipped) {
  Play({Mine(1000, 4), Theirs(1000, -1), Mine(1200, 3)});
  TapAt(1000, 4);
  TapAt(1200, 3);
  RunTo(2000);
  EXPECT_THAT(heard, ElementsAre("perfect 1200"));
}

TEST_F(LanesTest, AReviveClearsTheNextSecond) {
  Play({Mine(1000, 0), Mine(1990, 0), Mine(2010, 0)});
  RunTo(1000);
  // Reviving at 1000 clears notes up to 2000 without judging them, so the one at 1990 vanishes
  // silently and the one at 2010 is still missed.
  SceneBus::PostNotification(GameSceneEvent::ReviveSuccess, nullptr);
  EXPECT_EQ(Queued(0), 0);
  RunTo(3000);
  EXPECT_THAT(heard, ElementsAre("miss 2010"));
}

TEST_F(LanesTest, TwoOpponentsTakeTurns) {
  const auto singer = [](const char* name, const char* machine) {
    return fmt::format(R"({{"name": "{}", "components": {{"SpriteRenderer": {{}},
        "Animator": {{"controller": "Characters/pinch_sprite"}}, "{}": {{}}}}}})",
                       name, machine);
  };
  Object& stage =
      game.Make(fmt::format(R"({{"children": [{}, {}]}})", singer("ot", "DadFSM"), singer("ot1", "DadFSM1")));
  GameManager::Instance().CurModeScene = stage;
  const auto posesAt = [&](double time) {
    RunTo(time);
    return fmt::format("{} {}", stage.Child("ot").Get<Animator>().Current().name,
                       stage.Child("ot1").Get<Animator>().Current().name);
  };
  std::vector notes{Theirs(1000, 0), Theirs(1200, 2, true), Theirs(1400, 3)};
  // The end mark sends the last singer back to idle, which is seen 150 ms after the note.
  notes[2].End_Note = true;
  Play(notes, "1169");
  EXPECT_EQ(posesAt(1050), "Other_Left Other_Idle");
  EXPECT_EQ(posesAt(1250), "Other_Idle Other_Up");
  EXPECT_EQ(posesAt(1450), "Other_Right Other_Idle");
  EXPECT_EQ(posesAt(1550), "Other_Idle Other_Idle");
}

TEST_F(LanesTest, ThePlayerWhoSangLastPosesAndShowsTheLastMissOfSeveral) {
  Object& stage = game.Make(R"({"children": [
      {"name": "bf", "components": {"SpriteRenderer": {}, "Animator": {"controller": "Characters/bf_sprite"},
                                    "PlayerFSM": {}}},
      {"name": "bf2", "components": {"SpriteRenderer": {}, "Animator": {"controller": "Characters/bf_sprite"},
                                     "PlayerFSM1": {}}}]})");
  const auto poses = [&] {
    return fmt::format("{} {}", stage.Child("bf").Get<Animator>().Current().name,
                       stage.Child("bf2").Get<Animator>().Current().name);
  };
  NoteData second = Mine(1400, 2);
  // Gives the note to the second player character, so that the two taps are sung by different
  // ones.
  second.SceondBfNote = true;
  Play({Mine(1000, 0), second});
  TapAt(1000, 0);
  game.Frame();
  EXPECT_EQ(poses(), "BF_NOTE_Left BF_NOTE_Idle");
  TapAt(1400, 2);
  game.Frame();
  EXPECT_EQ(poses(), "BF_NOTE_Idle BF_NOTE_Up");

  // Two misses at once take two frames to clear. The first frame clears lane 1 but already shows
  // the pose of lane 2, the last one flagged, and the second clears lane 2. Only bf2 reacts,
  // having sung last.
  NoteObj::IsMiss[1] = NoteObj::IsMiss[2] = true;
  game.Frame();
  EXPECT_EQ(poses(), "BF_NOTE_Idle BF_NOTE_Up_Miss");
  EXPECT_THAT(NoteObj::IsMiss, ElementsAre(false, false, true, false));
  game.Frame();
  EXPECT_THAT(NoteObj::IsMiss, ElementsAre(false, false, false, false));
}

}  // namespace
