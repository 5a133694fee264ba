/*
 * Runs the whole game on a virtual clock to test the settings dialog and the calibration panel.
 * The fixture starts from saved preferences that lead straight to the menu and swaps in a bridge
 * that records vibrations. The tests call the panels' button handlers directly, let frames pass
 * and then compare the save data, the stored preferences, the sounds and the layout. Values in
 * SaveData and values in Preferences are checked apart, because a change can be live without
 * having been stored. The last two tests post banner and account events and check that the screens
 * follow them.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "engine/media/sound/AudioClip.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/scene/Host.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "menus/settings/CalibratePanel.h"
#include "menus/settings/SettingPanel.h"
#include "online/save/GPGSSaveManager.h"
#include "platform/desktop/DesktopBridge.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

// Counts what the game asks the phone to vibrate.
struct CountingRumble : platform::DesktopBridge {
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  std::vector<int> vibrations;
};

// A data folder of a player who has been through the tutorial.
std::filesystem::path SecondRun(const test::TempDir& data) {
  // The game opens this same folder, so the keys must be stored before it is constructed. The
  // fixture ensures that by calling this function in the game's initializer.
  Preferences preferences(data / "run");
  for (const char* key : {"isAcceptProctol", "isAcceptProctolForAd", "GuideADSPanel"})
    preferences.SetInt(key, 1);
  preferences.Save();
  return data / "run";
}

// The whole game on its title, as a phone, with the settings dialog open.
struct Settings : testing::Test {
  void SetUp() override {
    Run(0.01);
    // The world is there only after the first frame, so the bridge is provided between that frame
    // and the wait for the menu.
    World::Current().Provide<platform::AndroidBridge>(rumble);
    // Gives the menu up to 20 seconds of game time, so a game that gets stuck fails the check
    // below instead of looping forever.
    for (int frame = 0; frame < 2000 && !UIManager::Instance().IsActive(UIType::MENU); ++frame) Run(0.01);
    ASSERT_TRUE(UIManager::Instance().IsActive(UIType::MENU));
    Run(1);
  }

  void Run(double seconds) {
    // The tiny limit absorbs rounding, so 0.45 seconds give exactly 45 frames. The calibration
    // tests depend on the frame count.
    for (; seconds > 1e-9; seconds -= 0.01) {
      clock.Advance(0.01);
      game.RunFrame();
    }
  }
  static SettingPanel& Setting() {
    return UIManager::Instance().ShowPanel(UIType::SETTING, false).Owner().Get<SettingPanel>();
  }
  static CalibratePanel& Calibrate() {
    return UIManager::Instance().ShowPanel(UIType::CALIBRATE, false).Owner().Get<CalibratePanel>();
  }
  // The interface sound or the music of that name, once it has been asked for.
  static const AudioSource* Sound(std::string_view name) {
    // Sources are told apart by the name of their clip. A sound that was never asked for has no
    // source and gives null, which Playing reports as not playing.
    for (const auto& component : AudioManager::Instance->Owner().Components()) {
      const auto* source = dynamic_cast<const AudioSource*>(component.get());
      if (source && source->Clip() && source->Clip()->Name() == name) return source;
    }
    return nullptr;
  }
  static bool Playing(std::string_view name) { return Sound(name) && Sound(name)->IsPlaying(); }
  static bool ShowsOn(const SettingPanel& panel, const std::string& row) {
    const Object& faces = panel.Owner().Child("Body/Sheet/Frame/Rows/" + row + "/Button");
    // Exactly one of the two faces may show. Both or neither would be a switch in no clear state.
    EXPECT_NE(faces.Child("on").IsActiveSelf(), faces.Child("off").IsActiveSelf());
    return faces.Child("on").IsActiveSelf();
  }
  static Object& Track(CalibratePanel& panel) { return panel.Owner().Child("Frame/Track"); }
  static std::string Shown(CalibratePanel& panel) {
    return panel.Owner().Child("Frame/Value/Text").Get<Label>().Text();
  }
  static float BarY(CalibratePanel& panel) {
    return Track(panel).Child("bar").Get<RectTransform>().AnchoredPosition().y;
  }
  static float LineY(CalibratePanel& panel) {
    return Track(panel).Child("Line").Get<RectTransform>().AnchoredPosition().y;
  }

  // Must stay above the game, whose initializer writes the preferences into this folder.
  test::TempDir data;
  VirtualClock clock;
  Host host;
  app::Game game{{.dataDir = SecondRun(data), .resources = test::ProgramPath("resources")}, clock, host, 1};
  std::shared_ptr<CountingRumble> rumble = std::make_shared<CountingRumble>();
};

TEST_F(Settings, EachSwitchFlipsItsFaceActsAndIsSaved) {
  SettingPanel& panel = Setting();
  ASSERT_TRUE(Playing("freakyMenu"));
  for (const char* row : {"music", "sound", "vibration"}) EXPECT_TRUE(ShowsOn(panel, row)) << row;

  panel.onMusicBtn();
  EXPECT_FALSE(ShowsOn(panel, "music"));
  EXPECT_FALSE(Playing("freakyMenu"));
  // The default of 1 makes a missing key fail the check, so the 0 must really have been stored.
  EXPECT_EQ(Service<Preferences>().GetInt("musicSwitch", 1), 0) << "saved at once";
  panel.onMusicBtn();
  EXPECT_TRUE(Playing("freakyMenu"));

  panel.onVibrateBtn();
  EXPECT_TRUE(rumble->vibrations.empty()) << "turning it off does not vibrate";
  panel.onVibrateBtn();
  // Turning vibration back on answers with a single buzz of 100 milliseconds.
  EXPECT_EQ(rumble->vibrations, std::vector{100});

  panel.onSoundBtn();
  EXPECT_FALSE(ShowsOn(panel, "sound"));
  EXPECT_EQ(Service<Preferences>().GetInt("soundSwitch", 1), 0);
  // With the switch off, a request for a sound must not start one.
  AudioManager::Instance->PlaySound(MusicName::clickText);
  EXPECT_FALSE(Playing(MusicName::clickText));

  // Its faces follow the state when it is shown again.
  panel.oncloss();
  // Changes the state behind the hidden panel's back. Faces set only by the button handlers would
  // still show the music as on.
  SaveData::Instance().musicSwitch = false;
  EXPECT_FALSE(ShowsOn(Setting(), "music"));
}

TEST_F(Settings, TheTutorialButtonOnlySoundsAndTheReplayIsOfNoMode) {
  SaveData& state = SaveData::Instance();
  Setting().onTutorialBtn();
  EXPECT_FALSE(UIManager::Instance().IsActive(UIType::LOAD));
  EXPECT_TRUE(UIManager::Instance().IsActive(UIType::SETTING));

  // As after a visit to the chapters.
  state.IsFreeMode = state.IsOtherStoryMode = true;
  Setting().OnPlaySong();
  EXPECT_FALSE(state.IsFreeMode);
  EXPECT_FALSE(state.IsOtherStoryMode);
  EXPECT_TRUE(UIManager::Instance().IsActive(UIType::LOAD));
  EXPECT_TRUE(GameManager::Song().IsTutorial());
  EXPECT_EQ(GameManager::Song().SongJsonName, "tutorial-easy");
  EXPECT_FALSE(Playing("freakyMenu"));
}

TEST_F(Settings, TheLineCrossesTheMiddleAtTheTickAndEveryFourthFallRestartsTheSound) {
  CalibratePanel& panel = Calibrate();
  EXPECT_FALSE(Playing("freakyMenu"));
  ASSERT_TRUE(Playing(MusicName::soundTest));
  EXPECT_TRUE(Sound(MusicName::soundTest)->Loops());
  const Image& line = Track(panel).Child("Line").Get<Image>();
  // A fall takes two seconds at an even speed of 200 a second: the line starts at 200, passes 100
  // after half a second and 0 after one, and ends at -200.
  for (int fall = 1; fall <= 5; ++fall) {
    Run(0.5);
    EXPECT_NEAR(LineY(panel), 100, 2) << fall;
    Run(0.5);
    EXPECT_NEAR(LineY(panel), 0, 2) << "at the tick, one second into fall " << fall;
    // The tick of the test sound falls one second into its loop.
    EXPECT_NEAR(Sound(MusicName::soundTest)->Time(), 1, 0.011) << fall;
    Run(1);
    // The colour is read as a fall ends. The fourth turns the line blue and restarts the sound,
    // and after the fifth the line is white again.
    const bool blue = fall == 4;
    EXPECT_EQ(line.GetColor(), blue ? Color(0, 0, 1, 1) : kWhite) << fall;
    // Restarted, the sound is at its start again; otherwise it has gone on looping.
    if (blue) {
      EXPECT_LT(Sound(MusicName::soundTest)->Time(), 0.05);
    }
  }

  UIManager::Instance().HidePanel(UIType::CALIBRATE, false);
  EXPECT_FALSE(Playing(MusicName::soundTest));
  EXPECT_TRUE(Playing("freakyMenu"));
}

TEST_F(Settings, TheOffsetStepsByOneHoldsByTwoAFrameAndStaysWithinTwoHundred) {
  CalibratePanel& panel = Calibrate();
  // A reference into the save data, so the cases below can set a starting value without going
  // through the panel.
  int& offset = SaveData::Instance().caliBrateValue;

  // A release within half a second is one step.
  panel.onChangeDown(true);
  Run(0.45);
  panel.onChangeUp();
  // A hold that outlived the release would go on counting during this second.
  Run(1);
  EXPECT_EQ(offset, 1);
  EXPECT_EQ(Shown(panel), "1");
  EXPECT_FLOAT_EQ(BarY(panel), -0.4f);

  struct Hold {
    int from;
    bool isAdd;
    double seconds;
    int expected;
  };
  // A hold first makes its single step and then waits half a second. In 0.6 seconds about ten
  // frames are left, at 2 each, which gives 1 + 20 = 21. The other cases run into the limits: from
  // 199 below zero a step reaches -200, and from there it changes nothing.
  for (const Hold hold : {Hold{0, true, 0.6, 21},
                          {190, true, 2, 200},
                          {200, true, 0.1, 200},
                          {-190, false, 2, -200},
                          {-199, false, 0.1, -200},
                          {-200, false, 0.1, -200}}) {
    offset = hold.from;
    panel.onChangeDown(hold.isAdd);
    Run(hold.seconds);
    panel.onChangeUp();
    Run(0.6);
    EXPECT_EQ(offset, hold.expected) << hold.from;
    EXPECT_EQ(Shown(panel), std::to_string(hold.expected));
    // The bar moves against the sign of the offset, 1 unit for 2.5 steps, so 200 puts it at -80.
    EXPECT_FLOAT_EQ(BarY(panel), -hold.expected / 2.5f);
  }

  panel.onResetBtn();
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(Shown(panel), "0");
  EXPECT_EQ(BarY(panel), 0);
}

TEST_F(Settings, OnlyTheCloseButtonSavesTheOffset) {
  Calibrate().onChangeDown(true);
  Calibrate().onChangeUp();
  UIManager::Instance().HidePanel(UIType::CALIBRATE, false);
  EXPECT_EQ(SaveData::Instance().caliBrateValue, 1);
  // The new offset is live in the save data, but hiding the panel has not stored it, so the
  // preferences still give the default.
  EXPECT_EQ(Service<Preferences>().GetInt("caliBrateValue", 0), 0);

  Calibrate().onClose();
  // Closing is not instant, so the panel gets time to go away before the check.
  Run(1);
  EXPECT_FALSE(UIManager::Instance().IsActive(UIType::CALIBRATE));
  EXPECT_EQ(Service<Preferences>().GetInt("caliBrateValue", 0), 1);
}

TEST_F(Settings, ATapLeavesTheGreenMarkWhereTheLineIsForASecond) {
  CalibratePanel& panel = Calibrate();
  // After 0.75 seconds the line is at about 50, away from both the middle and its start, so a mark
  // put at a fixed place would be noticed.
  Run(0.75);
  panel.onTouchArea();
  const Object& green = Track(panel).Child("Green");
  EXPECT_FLOAT_EQ(green.Get<RectTransform>().AnchoredPosition().y, LineY(panel));
  EXPECT_EQ(green.Get<CanvasGroup>().Alpha(), 1);
  Run(1);
  EXPECT_EQ(green.Get<CanvasGroup>().Alpha(), 1);
  // The mark is at full strength one second after the tap and has to be gone about half a second
  // later.
  Run(0.55);
  EXPECT_EQ(green.Get<CanvasGroup>().Alpha(), 0);
}

TEST_F(Settings, WhileHiddenItFollowsTheBannerAndTheAccount) {
  SettingPanel& panel = Setting();
  // Hidden first on purpose: the panel has to keep listening while it is out of sight, or it would
  // come back with an old layout.
  panel.oncloss();
  const RectTransform& rows = panel.Owner().Child("Body").Get<RectTransform>();
  const Object& account = panel.Owner().Child("Body/Sheet/Frame/Rows/gplogin");
  // The banner takes 100 units, so the lower edge goes from 140 to 240 and back.
  for (const auto& [event, bottom] : {std::pair{GameEvent::BannerShow, 240}, {GameEvent::BannerHide, 140}}) {
    EventManager<GameEvent>::PostNotification(event, nullptr);
    EXPECT_EQ(rows.OffsetMin().y, bottom);
  }
  for (const bool signedIn : {false, true}) {
    // The event is posted without the state, so the sign-in flag has to be set before it.
    GPGSSaveManager::Instance->GoogleLoginSuccess = signedIn;
    EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, nullptr);
    EXPECT_EQ(account.Child("done").IsActiveSelf(), signedIn);
    EXPECT_EQ(account.Child("btn").IsActiveSelf(), !signedIn);
  }
}

// The main screen's tab row rises over the banner, and the free-play list's lower edge goes with it.
TEST_F(Settings, TheMainScreenMakesRoomForTheBannerToo) {
  SaveData::Instance().IsFreeMode = true;
  const Object& main = UIManager::Instance().ShowPanel(UIType::MAIN, false).Owner();
  Run(0.5);
  const RectTransform& tabs = main.Child("BottomTabs").Get<RectTransform>();
  const RectTransform& list = main.Child("bg/home/Views/FreeModel/Songs").Get<RectTransform>();
  const auto bottom = [](const RectTransform& rect) {
    // The two rectangles have different parents, so their edges can be compared only in world
    // space.
    return rect.Owner().PointToWorld(Vec3(rect.Area().min, 0)).y;
  };
  const auto top = [](const RectTransform& rect) {
    return rect.Owner().PointToWorld(Vec3(rect.Area().max, 0)).y;
  };
  // Measured once before the events. Checking against this gap shows that the list moves by the
  // same amount as the tabs.
  const float gap = bottom(list) - top(tabs);
  EXPECT_GE(gap, 0) << "the list starts above the tabs";
  // Hiding comes first to reach a known position of 0. Showing the banner then lifts the row by
  // 100.
  for (const auto& [event, rowY] : {std::pair{GameEvent::BannerHide, 0}, {GameEvent::BannerShow, 100}}) {
    EventManager<GameEvent>::PostNotification(event, nullptr);
    EXPECT_EQ(tabs.AnchoredPosition().y, rowY);
    EXPECT_NEAR(bottom(list) - top(tabs), gap, 0.01);
  }
}

}  // namespace
