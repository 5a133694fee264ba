/*
 * Plays the game as a new player by sending it text commands and checking its JSON answers. Accept
 * gets past the consent panel and waits for the guide. TurnAllPagesAndStart then expects page 0,
 * turns four pages and closes the tutorial panel, so it must come after Accept or AwaitGuide. The
 * step commands in the helpers set the timing under test.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/Drive.h"

namespace {

// A new player, with nothing but taps and keys.
struct FirstRun : testing::Test {
  // False for an object that is missing or inactive, since tree finds only active ones; Try
  // returns that failure as an answer.
  bool Shows(const std::string& path) { return game.Try("tree UICanvas/" + path)["ok"].Bool(); }
  bool IsOnPage(int page) { return Shows(fmt::format("GuideADSPanel/Dots/{}/On", page)); }

  void Key(const std::string& name) {
    for (const std::string& command : {"key " + name + " down", "key " + name + " up"}) {
      game.Do(command);
      game.Do("step 0.02");
    }
    game.Do("step 0.4");
  }
  void Swipe(int pixels) {
    game.Do("pointer 0 down 360 300");
    // Parts 0 to 9 move and part 10 lifts where part 9 stopped, so the pointer does not travel on
    // release. With pixels at -300, part 3 is at 360 - 100 = 260 and parts 9 and 10 are both at
    // 60.
    for (int part = 0; part <= 10; ++part) {
      game.Do(fmt::format("pointer 0 {} {} 300", part < 10 ? "move" : "up",
                          360 + pixels * std::min(part, 9) / 9));
      game.Do("step 0.02");
    }
    game.Do("step 0.4");
  }
  void Accept() {
    game.Do("step 1");
    game.Do("press ProtocolPanel::AcceptTouch");
    AwaitGuide();
  }
  void AwaitGuide() {
    game.Do("until UICanvas/GuideADSPanel");
    game.Do("step 0.5");
  }
  void TurnAllPagesAndStart() {
    for (int page = 0; page < 4; ++page) {
      ASSERT_TRUE(IsOnPage(page));
      game.Do("press GuideADSPanel::OnNextClick -1");
      game.Do("step 0.4");
    }
    // Only 0.4 s have passed since the last page was turned, so this tap must leave the panel
    // open; 2 s later Space must close it.
    game.Do("press TutorialPanel::OnclickPanel");
    ASSERT_TRUE(Shows("TutorialPanel")) << "that tap was too early";
    game.Do("step 2");
    Key("Space");
    ASSERT_FALSE(Shows("TutorialPanel"));
  }

  test::Drive game{{.flags = {"--size", "720x1280"}}};
};

TEST_F(FirstRun, LeadsFromConsentThroughGuideAndTutorialToTheTitleMenu) {
  Accept();
  TurnAllPagesAndStart();
  EXPECT_EQ(game.Do("pref GuideADSPanel")["value"], 1);

  game.Do("step 30");
  const engine::Json waiting = game.Do("status")["clock"];
  game.Do("step 1");
  EXPECT_EQ(game.Do("status")["clock"], waiting) << "the tutorial waits for the first note";

  game.Do("autoplay 0");
  game.Do("until UICanvas/MenuPanel 120");
  game.Do("step 1");
  EXPECT_FALSE(Shows("GuideADSPanel"));
  EXPECT_EQ(game.Do("pref isAcceptProctol")["value"], 1);
  EXPECT_EQ(game.Do("status")["errors"], 0) << game.Log();
}

TEST_F(FirstRun, TheConsentCanBeRefusedAfterThreeSeconds) {
  game.Do("step 2.8");
  EXPECT_FALSE(Shows("ProtocolPanel/Frame/Close"));
  game.Do("step 0.4");
  game.Try("press ProtocolPanel::onClose");
  EXPECT_EQ(game.Finish(), 0);

  test::Drive again({.dataDir = game.DataDir()});
  again.Do("until UICanvas/ProtocolPanel 1");
}

TEST_F(FirstRun, SwipesTurnOnePageAndTheBackKeyClosesOnlyTheLast) {
  Accept();
  for (const auto& [pixels, page] :
       {std::pair{300, 0}, {-100, 0}, {-300, 1}, {-300, 2}, {-300, 3}, {300, 2}}) {
    Swipe(pixels);
    // On page 3 this Escape comes too soon after the swipe to close the guide; the last one below
    // waits 1.5 s more and does.
    Key("Escape");
    EXPECT_TRUE(IsOnPage(page)) << pixels;
  }
  game.Do("step 2");
  Key("Escape");
  EXPECT_TRUE(IsOnPage(2)) << "the visit to the last page has left nothing behind";

  Key("Return");
  game.Do("step 1.5");
  Key("Escape");
  EXPECT_FALSE(Shows("GuideADSPanel"));
  EXPECT_TRUE(Shows("TutorialPanel"));
}

// The sample native ad loads by default. At 720 pixels across, the guide's units are pixels.
TEST_F(FirstRun, OverTheNativeAdThePageDotsRiseFiftyAndStayBelowTheButton) {
  Accept();
  for (const auto& [page, name] : {std::pair{0, "Arrows"}, {3, "Turns"}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(IsOnPage(page));
    const engine::Json ad = game.Do("tree SampleAds/Native")["tree"]["rect"];
    const engine::Json dots = game.Do("tree UICanvas/GuideADSPanel/Dots")["tree"]["rect"];
    const engine::Json next =
        game.Do(fmt::format("tree UICanvas/GuideADSPanel/View/Pages/{}/Bottom/Next", name))["tree"]["rect"];
    // A rect is x, y, width, height with y growing downwards: an ad whose top is at 1000 puts the
    // dots' centre at 950.
    EXPECT_NEAR(dots[1].Float() + dots[3].Float() / 2, ad[1].Float() - 50, 0.5);
    EXPECT_LE(next[1].Float() + next[3].Float(), dots[1].Float());
    for (int turn = page; turn < 3; ++turn) {
      game.Do("press GuideADSPanel::OnNextClick -1");
      game.Do("step 0.4");
    }
  }
}

TEST_F(FirstRun, RestartingTheTutorialOpensTheGuideAtItsFirstPage) {
  Accept();
  TurnAllPagesAndStart();
  game.Do("step 6");
  game.Do("press GameDataUI::PauseGameBtn");
  game.Do("press PausePanel::AgainGameBtn");
  // Consent was given before the restart, so only the guide is awaited; it must open again
  // although it has been seen once.
  AwaitGuide();
  TurnAllPagesAndStart();
}

}  // namespace
