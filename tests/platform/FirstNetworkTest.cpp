/*
 * Checks the full-screen ads of the sample network: loading, showing, rewards, closing and the
 * thread on which they report. Load hooks the listeners to the ad as soon as it arrives and keeps
 * it in the fixture; Show then presents it, and each report becomes a line in the journal. The
 * tests run the game for set times to pass the load and the card's countdown, then compare the
 * order of the lines.
 */
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/ui/Label.h"
#include "platform/SampleAdWorld.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

// Listens to a full-screen ad as the game's controllers do: from the load's completion on.
struct FirstNetwork : test::SampleAdWorld {
  void Load(const std::string& format) {
    // On an error the function returns before touching the ad, so the fixture's ad stays as it
    // was. Otherwise the listeners are set while the ad is at hand; moving the pointer afterwards
    // does not move the ad they belong to.
    auto done = [this](std::unique_ptr<FullScreenAd> loaded, std::optional<AdError> error) {
      if (error) return journal.Note(fmt::format("error {}", error->code));
      journal.Note("loaded");
      AdNotifications& told = loaded->notifications;
      told.opened = [this] { journal.Note("opened"); };
      told.impression = [this] { journal.Note("impression"); };
      told.paid = [this](std::int64_t micros, const std::string& currency) {
        journal.Note(fmt::format("paid {} {}", micros, currency));
      };
      told.closed = [this] { journal.Note("closed"); };
      told.failedToOpen = [this](const AdError& failure) {
        journal.Note(fmt::format("failedToOpen {}", failure.code));
      };
      ad = std::move(loaded);
    };
    if (format == "interstitial") Ads().LoadInterstitial(settings.adInterstitialUnit, done);
    if (format == "rewarded") Ads().LoadRewarded(settings.adRewardedUnit, done);
    if (format == "app-open") Ads().LoadAppOpen(settings.adAppOpenUnit, done);
    if (format == "rewarded-interstitial")
      Ads().LoadRewardedInterstitial(settings.adRewardedInterstitialUnit, done);
  }

  void Show() {
    // The reward callback is passed for every format, though interstitials and app-open ads never
    // call it.
    ad->Show([this](double amount, const std::string& type) {
      journal.Note(fmt::format("reward {} {}", amount, type));
    });
  }

  std::unique_ptr<FullScreenAd> ad;
};

struct Case {
  std::string format;
  SampleAd behaviour;
  Lines told;
};

class EachFormat : public FirstNetwork, public testing::WithParamInterface<Case> {};

TEST_P(EachFormat, LoadsAfterItsTimeAndShowsAMarkedCardUntilItIsClosed) {
  const Case& test = GetParam();
  // Sets all three, so a case needn't say which setting its format goes by.
  for (SampleAd* setting : {&settings.adInterstitial, &settings.adRewarded, &settings.adAppOpen})
    *setting = test.behaviour;
  Load(test.format);
  game.Run(0.45);
  EXPECT_TRUE(journal.Lines().empty());
  game.Run(0.1);
  // Stays empty when the load failed, and the journal then holds just the error.
  if (ad) {
    EXPECT_TRUE(ad->CanShowAd());
    Show();
    // The ad is used up by the call itself, before its card has appeared.
    EXPECT_FALSE(ad->CanShowAd());
    game.Run(0.05);
    // An ad that fails to show has no card, so this part is skipped for it.
    if (SampleAdCard* card = TopCard()) {
      EXPECT_EQ(card->Owner().Child("Frame/Mark/Text").Get<engine::Label>().Text(), "Sample ad");
      // Just past the three seconds a card runs.
      game.Run(3.1);
      // A rewarded card closes itself once it has been watched; the others wait for the player.
      if (SampleAdCard* stays = TopCard()) stays->Close();
      game.Run(0.05);
    }
  }
  EXPECT_EQ(journal.Lines(), test.told);
  EXPECT_EQ(TopCard(), nullptr);
  EXPECT_EQ(game.world.Failures(), 0);
}

// Payments are in micros, so 12500 is 0.0125 dollars. The reward always stands before the closing,
// since a listener may act on the closing as the end of the showing.
INSTANTIATE_TEST_SUITE_P(
    SampleAds, EachFormat,
    testing::Values(
        Case{"interstitial", SampleAd::Loads, {"loaded", "opened", "impression", "paid 4200 USD", "closed"}},
        Case{"interstitial", SampleAd::FailsToLoad, {"error 3"}},
        Case{"interstitial", SampleAd::FailsToShow, {"loaded", "failedToOpen 2"}},
        Case{"rewarded",
             SampleAd::Loads,
             {"loaded", "opened", "impression", "paid 12500 USD", "reward 10 coins", "closed"}},
        Case{"rewarded", SampleAd::FailsToLoad, {"error 3"}},
        Case{"rewarded", SampleAd::FailsToShow, {"loaded", "failedToOpen 2"}},
        Case{"rewarded-interstitial",
             SampleAd::Loads,
             {"loaded", "opened", "impression", "paid 9000 USD", "reward 10 coins", "closed"}},
        Case{"app-open", SampleAd::Loads, {"loaded", "opened", "impression", "paid 3100 USD", "closed"}},
        Case{"app-open", SampleAd::FailsToLoad, {"error 3"}},
        Case{"app-open", SampleAd::FailsToShow, {"loaded", "failedToOpen 2"}}));

TEST_F(FirstNetwork, ARewardedCardSkippedEarlyClosesWithoutTheRewardAndOneWatchedGrantsItFirst) {
  // Both showings go into one journal, the skipped one first, so the position of the single reward
  // tells which showing earned it.
  for (const bool skip : {true, false}) {
    Load("rewarded");
    game.Run(0.6);
    Show();
    game.Run(2);
    ASSERT_NE(TopCard(), nullptr);
    EXPECT_EQ(TopCard()->SecondsLeft() > 0, true);
    if (skip) TopCard()->Skip();
    // With the two seconds before, this makes 3.5, enough for the card that wasn't skipped to
    // finish and close itself.
    game.Run(1.5);
    EXPECT_EQ(TopCard(), nullptr);
  }
  const Lines lines = journal.Lines();
  const auto count = [&](const std::string& line) { return std::ranges::count(lines, line); };
  EXPECT_EQ(count("closed"), 2);
  EXPECT_EQ(count("reward 10 coins"), 1);
  // The reward comes before the second closing, never with the first.
  const auto reward = std::ranges::find(lines, "reward 10 coins");
  // Exactly one closing lies before the reward, the skipped showing's. The line after the reward
  // must then be the second closing.
  EXPECT_EQ(std::count(lines.begin(), reward, "closed"), 1);
  EXPECT_EQ(*(reward + 1), "closed");
}

TEST_F(FirstNetwork, AnInterstitialOffersItsCloseButtonOnlyAfterThreeSeconds) {
  Load("interstitial");
  game.Run(0.6);
  Show();
  // 2.9 seconds is just before the button's time, and the 0.2 that follow pass it.
  game.Run(2.9);
  const engine::Object& close = TopCard()->Owner().Child("Frame/Close");
  EXPECT_FALSE(close.IsActive());
  game.Run(0.2);
  EXPECT_TRUE(close.IsActive());
}

TEST_F(FirstNetwork, AShowingGoesOnWhenItsAdIsLetGoAndAnAdShowsOnlyOnce) {
  Load("interstitial");
  game.Run(0.6);
  Show();
  // The second call is refused with error 1, and that report comes ahead of the first showing's
  // opening.
  Show();
  FullScreenAd* shown = ad.get();
  game.Run(0.1);
  // The ad is destroyed and then deleted while its card is up. The showing keeps what it needs, so
  // the card stays and its closing is still reported.
  shown->Destroy();
  ad.reset();
  game.Run(3.1);
  ASSERT_NE(TopCard(), nullptr);
  TopCard()->Close();
  game.Run(0.05);
  EXPECT_EQ(journal.Lines(),
            (Lines{"loaded", "failedToOpen 1", "opened", "impression", "paid 4200 USD", "closed"}));
}

TEST_F(FirstNetwork, ReportsEverythingOnItsOwnThread) {
  bool started = false;
  Ads().Initialize([&](std::vector<AdapterStatus> adapters) {
    journal.Note("initialized");
    started = !adapters.empty() && adapters.front().ready;
  });
  Load("rewarded");
  game.Run(0.6);
  Show();
  game.Run(3.2);
  // One line for the initialization and six for the rewarded ad: loaded, opened, impression, paid,
  // reward and closed.
  ASSERT_EQ(journal.Lines().size(), 7u);
  EXPECT_TRUE(started);
  for (const std::thread::id thread : journal.Threads()) {
    EXPECT_EQ(thread, Thread().Id());
    // Listeners run on the ad thread, not on the one that runs the game's frames, so they can't
    // touch game state as if they were there.
    EXPECT_NE(thread, std::this_thread::get_id());
  }
}

TEST_F(FirstNetwork, AnAppStateChangeReachesTheListenerWhenTheGameComesBack) {
  Ads().OnAppStateChanged(
      [this](AppState state) { journal.Note(state == AppState::Background ? "background" : "foreground"); });
  game.Frame();
  // Both changes happen with no frame between them, yet both must arrive, and in this order.
  game.world.SetBackground(true);
  game.world.SetBackground(false);
  game.Frame();
  EXPECT_EQ(journal.Lines(), (Lines{"background", "foreground"}));
  EXPECT_EQ(journal.Threads().front(), Thread().Id());
}

}  // namespace
