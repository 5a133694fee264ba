/*
 * Covers the dialogue before a song, from reading the scripts to the song's start. The plain tests
 * call the script readers and the colour parser directly. The fixture runs the whole game on a
 * virtual clock: TxtSong holds the script, TalkUIManager plays it either as a chat or as narration
 * followed by a text bar, and LoginNote is posted when the song may start. The tests count those
 * notifications, because a dialogue has to end in one start however often the player taps.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Input.h"
#include "engine/io/Resources.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/ui/UIManager.h"
#include "menus/dialogue/DialogueStory.h"
#include "menus/dialogue/TalkBox.h"
#include "menus/dialogue/TalkUIManager.h"
#include "menus/dialogue/TxtSong.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SongStart.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

// The second story lists lines_post before lines_pre, so reading the keys in file order would give
// the wrong sequence. It also mixes entries with a sound, with an empty one and with none, and one
// with a sound but no text.
const Json kStories = Json::Parse(R"({
  "spectral story": {"lines_pre": [{"text": "Another song's", "sound": "x"}]},
  "satisfracture story": {
    "lines_post": [{"text": "Last", "sound": "x", "name": "", "textColor": "nocolo"}],
    "lines_pre": [
      {"text": "Fog lay on the quay.", "speed": 4}, {"text": "", "sound": "x"}, {"text": "A bell rang.", "sound": ""},
      {"text": "Who goes there?", "sound": "x", "name": "Gull", "speed": 1, "boxFill": "2b1d5c", "textColor": "FFFF00",
       "portraitRight": "other", "portraitLeft": "big-trophy-2"}]}})",
                                  "stories");

TEST(TalkScript, ClassicEntriesMayBeManyAndUntidy) {
  std::string text = "gc:talk:At 12:30\r\n\r\nbf:talk\n:y::sad:Oh\n::\n";
  for (int line = 0; line < 60; ++line) text += "bf:talk:Again\n";
  const std::vector<TalkLine> lines = ReadClassicScript(text).lines;
  // The 60 repeated lines and two of the first entries remain. The blank line, "bf:talk" without a
  // text and "::" are dropped. A colon inside the text survives, as in "At 12:30", and the empty
  // fields around y and sad are passed over.
  ASSERT_EQ(lines.size(), 62);
  EXPECT_EQ(lines[0].TalkName + "|" + lines[0].TalkAbout, "green|At 12:30");
  EXPECT_EQ(lines[1].TalkName + "|" + lines[1].TalkAnimation, "yellow|sad");
}

TEST(TalkScript, AStoryIsPickedByItsSongAndSplitBySound) {
  const TalkScript script = ReadStory(kStories, 1238);
  // The two entries without a sound name become narration. Of the three with one, the entry
  // without text is dropped, which leaves "Who goes there?" and, from lines_post, "Last".
  ASSERT_EQ(script.narration.size(), 2);
  ASSERT_EQ(script.lines.size(), 2);
  EXPECT_EQ(script.lines[0].TalkAnimation_Which, 0);
  EXPECT_EQ(script.lines[1].TalkAnimation_Which, 2);
  EXPECT_EQ(script.lines[1].TalkName, "");
  // "Last" gives no speed of its own, so this is the default.
  EXPECT_EQ(script.lines[1].TalkAboutspeed, 3);
  EXPECT_TRUE(ReadStory(kStories, 1241).lines.empty());
}

TEST(DialogueStory, AColourIsAHashAndSixHexadecimalDigitsInEitherCase) {
  const Color plum{0x8e / 255.f, 0x45 / 255.f, 0x85 / 255.f, 1};
  for (const std::string_view hex : {"#8E4585", "#8e4585"})
    EXPECT_EQ(DialogueStory::HexToColor(hex), plum) << hex;
  // Anything else gives white instead of an error, including a missing hash and eight digits.
  for (const std::string_view hex : {"#8E4", "8E4585", "#8E458580", "", "#"})
    EXPECT_EQ(DialogueStory::HexToColor(hex), kWhite) << hex;
}

// The whole game, with the first story song prepared and waiting.
struct Dialogue : testing::Test {
  void SetUp() override {
    Run(0.1);
    UIManager::Instance().HideAllPanel(false);
    SaveData::Instance().isAcceptProctol = true;
    Service<Scenes>().Load(LoadScene::kGameScene);
    Run(0.1);
    GameManager::Instance().curSong = DataManager::SongDataList.at(1085);
    OpenSong(GameManager::Song());
    // The player object can be found only once the game scene has loaded, so the listener comes
    // after the frames run above.
    SceneBus::AddListener(GameSceneEvent::LoginNote, &Player(), [this] { ++starts; });
    Run(0.3);
  }
  void TearDown() override { EXPECT_EQ(World::Current().Failures(), 0); }

  void Run(double seconds) {
    // Stopping at half a frame absorbs rounding in the subtraction: 0.1 seconds give five frames,
    // not six.
    for (; seconds > 0.01; seconds -= 0.02) {
      clock.Advance(0.02);
      game.RunFrame();
    }
  }
  void Tap() {
    Service<Input>().ReportPointerDown(0, {360, 300});
    Service<Input>().ReportPointerUp(0, {360, 300});
    Run(0.04);
  }
  static TalkUIManager& Player() { return Object::FindActive("GameDataUI")->Get<TalkUIManager>(); }
  static std::string Shown(std::string_view path) {
    const Object* label = Object::FindActive(path);
    return label ? label->Get<Label>().Text() : "(hidden)";
  }
  static bool IsAVoiceLooping() {
    // Any looping sound on the audio manager counts, so a check for false also needs looping music
    // to be silent.
    return std::ranges::any_of(AudioManager::Instance->Owner().FindAll<AudioSource>(),
                               [](AudioSource* source) { return source->IsPlaying() && source->Loops(); });
  }

  // Members are destroyed in reverse order, so the game is gone before its host, its clock and the
  // folder it was given.
  test::TempDir data;
  VirtualClock clock;
  HeadlessHost host{{720, 1280}};
  app::Game game{{.dataDir = data / "run", .resources = test::ProgramPath("resources")}, clock, host, 1};
  int starts = 0;
};

TEST_F(Dialogue, ATapFinishesAChatLineOrOpensTheNextAndTheSongStartsOnce) {
  const std::vector<TalkLine> lines = TxtSong::instance->script.lines;
  ASSERT_GT(lines.size(), 2);
  SceneBus::PostNotification(GameSceneEvent::PlayTalk, nullptr);
  Run(1);
  // After one second the line is still being typed, with about 15 characters out. The tap below
  // completes it instead of opening the next.
  EXPECT_NEAR(Shown("TalkBox(Clone)/Line").size(), 15, 1);
  EXPECT_TRUE(IsAVoiceLooping());
  Tap();
  EXPECT_EQ(Shown("TalkBox(Clone)/Line"), lines[0].TalkAbout);

  const Object& log = *Object::FindActive("Log/Lines");
  for (int line = 1; line < std::ssize(lines); ++line) {
    // The line before is complete, so this tap opens a new one. Five seconds are enough for it to
    // finish, and earlier lines stay in the log.
    Tap();
    Run(5);
    ASSERT_EQ(log.ChildCount(), line + 1);
    EXPECT_EQ(log.Child(line).Get<TalkBox>().Talkabout->Text(), lines[line].TalkAbout);
    EXPECT_FALSE(IsAVoiceLooping());
  }
  EXPECT_EQ(starts, 0);
  // The last line alone does not start the song; it takes a tap. The extra taps fall into the time
  // before the start and must not cause a second one.
  for (int tap = 0; tap < 3; ++tap) Tap();
  Run(1.2);
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(Shown("SongInfo/Text"), testing::StartsWith("Lanternlight"));
}

TEST_F(Dialogue, AnEmptyChatStartsTheSongAtOnceAndSoDoesAStageWithoutATextBar) {
  TxtSong::instance->script = {};
  Player().FristTalk();
  // No frame has run since the call, so the start has to be posted within it.
  EXPECT_EQ(starts, 1);
  TxtSong::instance->script = ReadStory(kStories, 1238);
  Player().Appendix_FristTalk();
  EXPECT_EQ(starts, 2);
}

TEST_F(Dialogue, TheNarrationLeadsToTheTextBarAndTapsHurryOneLine) {
  const Json stage = Json::Parse(
      R"({"components": {"DialogueStory": {"head_sprite": ["Kit/Icons#gift", "Kit/Icons#trophy"]}},
      "children": [{"name": "TalkCanvas", "include": "DialogueBox/TalkCanvas"},
                   {"name": "Appendix", "include": "DialogueBox/Appendix"}]})",
      "stage");
  // The stage must be in place before the talk begins, as the narration and the text bar are shown
  // on its children.
  GameManager::Instance().CurModeScene = Template(stage, Service<Resources>()).Instantiate();
  TxtSong::instance->script = ReadStory(kStories, 1238);
  Player().Appendix_FristTalk();
  Run(5.6);
  EXPECT_EQ(Shown("Appendixtxt"), "Fog lay on the quay.");
  Run(0.3);
  // The second narration line has just begun. The first tap completes it, and the other two must
  // not skip it.
  for (int tap = 0; tap < 3; ++tap) Tap();
  EXPECT_EQ(Shown("Appendixtxt"), "A bell rang.");
  Run(0.9);
  EXPECT_EQ(Shown("Appendixtxt"), "(hidden)");
  EXPECT_NEAR(Shown("talktxt").size(), 8, 2);
  EXPECT_EQ(Shown("talkname"), "GULL");
  // The left portrait "big-trophy-2" contains the name of one of the stage's two heads. The right
  // one, "other", matches neither.
  EXPECT_EQ(Object::FindActive("talkhead/icon")->Get<Image>().GetSprite()->Name(), "trophy");
  const Label& text = Object::FindActive("talktxt")->Get<Label>();
  EXPECT_EQ(text.GetColor(), (Color{1, 1, 0, 1}));

  Run(2);
  // The same label now shows "Last", whose colour "nocolo" cannot be read. It must fall back to
  // white and not keep the yellow of the line before. From here the dialogue ends without a tap.
  EXPECT_EQ(text.GetColor(), kWhite);
  EXPECT_EQ(starts, 0);
  Run(4);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Shown("talktxt"), "(hidden)");
}

}  // namespace
