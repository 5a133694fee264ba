/*
 * Plays chart events on a small stage and checks what becomes of its objects. Some tests put timed
 * rows into the song's event list and start the track, which exercises order, failures and
 * endings; others call an event directly and run the world until its animation is done. Two marker
 * events registered here leave a trace in a shared list, so that timing can be tested apart from
 * any visual effect. The manager must be given a stage before events are run, and again when a
 * test adds children that events use.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/io/Resources.h"
#include "engine/media/video/VideoClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Label.h"
#include "foundation/records/SaveData.h"
#include "play/catalogue/JsonSong.h"
#include "play/flow/SongEvents.h"
#include "play/stage/StoryData.h"
#include "stage/BGcameraMove.h"
#include "stage/SpriteGlitchController.h"
#include "stage/events/Show.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The events find these objects by name. Mask starts transparent, while Quad, VideoMask and Word
// start inactive, so a test can see an event bring them up.
constexpr char kStage[] = R"({"children": [
  {"name": "bf", "components": {"SpriteRenderer": {}, "SpriteGlitchController": {"horizontalDistort": 0.5}}},
  {"name": "ot", "components": {"SpriteRenderer": {}}},
  {"name": "bg", "components": {"SpriteRenderer": {}}},
  {"name": "Mask", "components": {"SpriteRenderer": {"color": "#00000000"}}},
  {"name": "Mask3", "components": {"SpriteRenderer": {}}},
  {"name": "Quad", "active": false, "components": {"SpriteRenderer": {}}},
  {"name": "VideoMask", "active": false, "components": {"VideoPlayer": {}}},
  {"name": "Word", "active": false, "children": [{"name": "Line", "children": [
    {"name": "Text", "components": {"Label": {}}}]}]}]})";

// Outlives the single tests, so the fixture empties it each time.
std::vector<std::string> marks;

void Mark(const Cue& cue) { marks.push_back(cue.Value1()); }

// Constructing this object makes the two events known by name; nothing else refers to it.
const Show kShow{
    {"Test mark", Mark},
    {"Test mark later", [](const Cue& cue) { cue.After(1, [cue] { Mark(cue); }); }},
};

struct ChartEvents : testing::Test {
  ChartEvents() {
    marks.clear();
    app::RegisterComponents(Service<Registry>());
    manager = game.Make(R"({"components": {"BGManager": {}, "JsonSong": {}}})").Get<BGManager>();
    // Add files its rows under this number, so it has to be set before rows are added.
    manager->songData.SongID = "1176";
    manager->NewEventShow(game.Make(kStage));
  }

  // The row's fields do not say what they hold for an event: assetsName is its name and thingname
  // its first value.
  void Add(float milliseconds, std::string name, std::string value1) {
    SongData& row = JsonSong::instance->eventdatadic[manager->songData.SongID].emplace_back();
    row.startTime = milliseconds;
    row.assetsName = std::move(name);
    row.thingname = std::move(value1);
  }
  void Post(GameSceneEvent event, double thenSeconds) {
    SceneBus::PostNotification(event, nullptr);
    game.Run(thenSeconds);
  }
  SpriteRenderer& Look(std::string_view child) {
    return manager->ParentObj->Child(child).Get<SpriteRenderer>();
  }

  test::TestWorld game;
  Handle<BGManager> manager;
};

TEST_F(ChartEvents, RunOnTimeFromTheTracksStartAndTiesKeepTheirOrder) {
  Add(1000, "Test mark", "late");
  Add(500, "Test mark", "first");
  Add(500, "Test mark", "second");
  // Time before the track starts must not count, so these two seconds run nothing.
  game.Run(2);
  // The checks bracket the due times: nothing at 0.48 s, both rows of 500 ms at 0.52 s, and the
  // row of 1000 ms at 1.02 s, although it was added first.
  Post(GameSceneEvent::SoundStart, 0.48);
  EXPECT_THAT(marks, ElementsAre());
  game.Run(0.04);
  EXPECT_THAT(marks, ElementsAre("first", "second"));
  game.Run(0.5);
  EXPECT_THAT(marks, ElementsAre("first", "second", "late"));
}

TEST_F(ChartEvents, AFailingOneIsLoggedAndLaterOnesStillRun) {
  const test::LogCapture log;
  Add(100, "Game Flash", "");  // The stage has no canvas.
  // An unknown name must not stop the rows after it either.
  Add(100, "No such event", "");
  Add(100, "Test mark", "next");
  Post(GameSceneEvent::SoundStart, 0.2);
  EXPECT_THAT(log.Text(), HasSubstr("event \"Game Flash\""));
  EXPECT_THAT(marks, ElementsAre("next"));
}

TEST_F(ChartEvents, RowsAndDelayedStepsEndWithTheSong) {
  Add(100, "Test mark later", "step");
  Add(1500, "Test mark", "row");
  for (const auto end : {GameSceneEvent::Revive, GameSceneEvent::AgainGame, GameSceneEvent::PausePanelQuit}) {
    // After half a second the first row has run and its step is due at 1.1 s, while the second row
    // is due at 1.5 s. Each way of ending must cancel both kinds of waiting work.
    Post(GameSceneEvent::SoundStart, 0.5);
    Post(end, 2);
    EXPECT_THAT(marks, ElementsAre());
  }
  // An undisturbed run gives each mark once, so nothing from the three ended runs is left over.
  Post(GameSceneEvent::SoundStart, 2);
  EXPECT_THAT(marks, ElementsAre("step", "row"));
}

TEST_F(ChartEvents, APopUpLeavesOnlyItsOwnSingerInSight) {
  // The second round hides the singer that the first one showed and the other way round, so it
  // also checks that a hidden singer comes back.
  for (const auto& [name, shown, hidden] : {std::tuple{"dipsy", "ot", "bf"}, {"po", "bf", "ot"}}) {
    Object::Create(name, &*manager->ParentObj).Add<SpriteRenderer>();
    manager->StoryEvents("PopUp", name, "");
    game.Run(1.1);
    EXPECT_EQ(Look(shown).GetColor().a, 1) << name;
    EXPECT_EQ(Look(shown).Owner().LocalPosition().y, -4.7f) << name;
    EXPECT_EQ(Look(hidden).GetColor().a, 0) << name;
    EXPECT_EQ(Look(name).Owner().LocalScale(), Vec3(0)) << name;
  }
}

TEST_F(ChartEvents, TheEndingVideoPlaysOnlyInAChapter) {
  Object::Create("gf", &*manager->ParentObj);
  manager->NewEventShow(*manager->ParentObj);
  const auto ending = std::make_shared<VideoClip>();
  // The empty first entry makes sure that the ending is taken from its own place in the list.
  manager->ParentObj->Add<StoryData>().videoClips = {nullptr, ending};
  int played = 0;
  VideoBus::AddListener(GameSceneEvent::PlayVideo, manager.Get(),
                        [&](const Ref<VideoClip>& clip) { played += clip == ending; });
  for (const bool inChapter : {false, true}) {
    SaveData::Instance().IsOtherStoryMode = inChapter;
    manager->StoryEvents("2025916endmovie", "", "");
    manager->StoryEvents("apocalyptro_", "4", "");
    // Outside a chapter neither event plays it. Inside, each of the two plays it once, and the
    // count goes from 0 to 2.
    EXPECT_EQ(played, inChapter ? 2 : 0);
  }
  // The save data is a single shared instance, so the flag is put back for the tests that follow.
  SaveData::Instance().IsOtherStoryMode = false;
}

// Without a clip of the stage's own, the chart's video cue shows nothing, while a stage video start has
// already set up its screen and the camera.
TEST_F(ChartEvents, AStageVideoWithoutItsClipStopsWhereEachEventSaysSo) {
  game.world.Provide(std::make_shared<Resources>(test::ProgramPath("resources")));
  manager->ParentObj->Add<StoryData>();
  for (const auto& [name, value2, shown] :
       {std::tuple{"StartVideo", "0", false}, {"gauche_VideoIn", "1", true}}) {
    // Both children and the camera flag are reset each round, so the second event cannot pass on
    // what the first one left.
    for (const char* child : {"Quad", "VideoMask"}) manager->ParentObj->FindChild(child)->SetActive(false);
    BGcameraMove::IsLeftRightMove = true;
    const test::LogCapture log;
    manager->StoryEvents(name, "0", value2);
    EXPECT_THAT(log.Text(), HasSubstr("no video 0")) << name;
    for (const char* child : {"Quad", "VideoMask"})
      EXPECT_EQ(manager->ParentObj->Child(child).IsActiveSelf(), shown) << name << " " << child;
    EXPECT_EQ(BGcameraMove::IsLeftRightMove, !shown) << name;
  }
}

TEST(HexToColor, ReadsOnlyAHashAndSixHexDigits) {
  const struct {
    const char* hex;
    Color color;
  } kCases[] = {{"#00E8FF", {0, 232 / 255.f, 1, 1}},
                {"#ff0076", {1, 0, 118 / 255.f, 1}},
                {"00E8FF", kWhite},
                {"#00E8F", kWhite},
                {"#00E8FFAA", kWhite},
                {"#00G8FF", kWhite},
                {"", kWhite}};
  for (const auto& [hex, color] : kCases) {
    const test::LogCapture log;
    EXPECT_EQ(BGManager::HexToColor(hex), color) << hex;
    // The complaint must appear exactly when white is returned. This works because no valid colour
    // in the table is white itself.
    EXPECT_EQ(log.Text().find("Invalid hex color format. Expected format: #RRGGBB") != std::string::npos,
              color == kWhite)
        << hex;
  }
}

TEST_F(ChartEvents, ALyricTakesItsSpeakersColourAndAnEmptyOneHidesTheLine) {
  const auto& label = manager->ParentObj->Child("Word/Line/Text").Get<Label>();
  const struct {
    const char* line;
    const char* speaker;
    bool shown;
    Color color;
  } kCases[] = {{"la", "gf", true, BGManager::HexToColor("#FF0076")},
                {"", "dad", false, BGManager::HexToColor("#BB00FF")},
                {"la", "00E8FF", true, BGManager::HexToColor("#00E8FF")},
                {"lo", "", true, BGManager::HexToColor("#00E8FF")},
                {"la", "abc", true, kWhite}};
  for (const auto& [line, speaker, shown, color] : kCases) {
    manager->StoryEvents("Lyrics", line, speaker);
    EXPECT_EQ(manager->word->IsActiveSelf(), shown) << line << " " << speaker;
    EXPECT_EQ(label.Text(), line);
    EXPECT_EQ(label.GetColor(), color) << speaker;
  }
}

TEST_F(ChartEvents, ASubtitleHidesItsSecondsAfterTheLatestLine) {
  manager->StoryEvents("Subtitle", "one", "3");
  game.Run(1);
  manager->StoryEvents("subtitules2", "two", "3");
  // Reaches 3.9 s. The first line's time ran out at 3 s and must not hide the second, which was
  // set at 1 s and stays until 4 s.
  game.Run(2.9);
  EXPECT_TRUE(manager->word->IsActiveSelf());
  EXPECT_EQ(manager->ParentObj->Child("Word/Line/Text").Get<Label>().Text(), "two");
  game.Run(0.2);
  EXPECT_FALSE(manager->word->IsActiveSelf());
}

TEST_F(ChartEvents, AFlashRisesAndClears) {
  manager->StoryEvents("Flash Camera", "", "");
  game.Run(0.5);
  // The flash peaks at about half a second and is fully gone by 1.1 s.
  EXPECT_NEAR(Look("Mask").GetColor().a, 1, 0.05);
  game.Run(0.6);
  EXPECT_EQ(Look("Mask").GetColor().a, 0);
}

TEST_F(ChartEvents, CameraModuloChangeShowsItsMaskOnlyForExactValuesOutsideOneSeries) {
  Object& mask = Object::Create("Mask2", manager->ParentObj.Get());
  manager->NewEventShow(*manager->ParentObj);
  const struct {
    const char* song;
    const char* value2;
    // Songs 1231 and 1237 are inside the excluded series and their neighbours 1230 and 1238
    // outside. The value is matched as text, so "1.50" does not count as "1.5".
    bool shown;
  } cases[] = {{"1230", "1.5", true},
               {"1231", "1.5", false},
               {"1237", "1.5", false},
               {"1238", "1.5", true},
               {"1238", "1.50", false}};
  for (const auto& test : cases) {
    mask.SetActive(false);
    manager->songData.SongID = test.song;
    manager->StoryEvents("Camera Modulo Change", "1", test.value2);
    EXPECT_EQ(mask.IsActive(), test.shown) << test.song << " " << test.value2;
  }
}

TEST_F(ChartEvents, SetCamZoomZoomsInNewerSongsAndDarkensInOlder) {
  std::vector<float> zooms;
  FloatBus::AddListener(GameSceneEvent::Camera_Add_null, manager.Get(),
                        [&](float by) { zooms.push_back(by); });
  // The two songs sit on either side of the change: 1172 posts a zoom and leaves the mask clear,
  // 1171 darkens the mask and posts none.
  for (const auto& [song, darkness] : {std::pair{"1172", 0}, {"1171", 1}}) {
    manager->songData.SongID = song;
    manager->StoryEvents("Set Cam Zoom", "0.3", "1");
    game.Run(0.3);
    EXPECT_NEAR(Look("Mask").GetColor().a, darkness, 0.05) << song;
  }
  // The zoom is a fixed 0.1, not the 0.3 given as the event's value.
  EXPECT_THAT(zooms, ElementsAre(0.1f));
}

TEST_F(ChartEvents, BlammedLightsTradeTheBackgroundForTheMaskOnlyOnTheirTwoValues) {
  const struct {
    const char* value;
    float mask, background;
  } steps[] = {{"1", 0, 1}, {"4", 0.4f, 0}, {"2", 0.4f, 0}, {"0", 0, 1}};
  for (const auto& [value, mask, background] : steps) {
    manager->StoryEvents("Blammed Lights", value, "");
    game.Run(1.1);
    EXPECT_FLOAT_EQ(Look("Mask").GetColor().a, mask) << value;
    EXPECT_FLOAT_EQ(Look("bg").GetColor().a, background) << value;
  }
}

TEST_F(ChartEvents, GreyScaleComesAndGoes) {
  // The material has to exist as a resource before the event can put it on the sprites. Switching
  // off leaves them with no material at all.
  game.resources.Write("BG/shader/2DGrayscale.material.json", R"({"shader": "Sprites/Greyscale"})");
  for (const bool grey : {true, false}) {
    manager->StoryEvents("greyScale", grey ? "1" : "0", "");
    for (const char* child : {"bf", "ot", "bg", "Mask3"})
      EXPECT_EQ(Look(child).material != nullptr, grey) << child;
  }
}

TEST_F(ChartEvents, TheGlitchSwitchesAndKeepsItsTemplatesNumbers) {
  const auto property = [this](const char* name) {
    return Look("bf").properties.Get(PropertyBlock::IdOf(name));
  };
  EXPECT_EQ(property("_GlitchOn"), 1);
  Look("bf").Owner().Get<SpriteGlitchController>().SetGlitchOn(false);
  EXPECT_EQ(property("_GlitchOn"), 0);
  // The strength comes from horizontalDistort in the stage above, while the 30 rows are not set
  // there. Switching the glitch off must leave both as they were.
  EXPECT_EQ(property("_DistortStrength"), 0.5f);
  EXPECT_EQ(property("_BlockRows"), 30);
  // An object without a sprite renderer must accept the switch quietly.
  EXPECT_NO_THROW(Object::Create("Bare").Add<SpriteGlitchController>().SetGlitchOn(true));
}

}  // namespace
