#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/Drive.h"
#include "support/TempDir.h"

namespace {

using test::Drive;

// Paths of the check-in's rows, and the claim buttons that show among them.
constexpr const char* kRows = "UICanvas/CheckInPanel/Frame/Rows";

std::string Day(int day) { return fmt::format("2027-03-{:02}T10:00:00", day); }

// A player who has been through the first run, on a day of its own.
struct Rewards : testing::Test {
  // A run on that day, in the shared data folder.
  Drive& Run(const std::string& date, std::vector<std::string> flags = {}) {
    game.reset();
    game.emplace(Drive::Options{.dataDir = data / "data", .flags = std::move(flags)});
    game->Do("date " + date);
    for (const char* key : {"isAcceptProctol", "isRate", "GuideADSPanel"})
      game->Do(fmt::format("pref {} 1", key));
    return *game;
  }
  void EnterFreePlay() {
    game->Do("until UICanvas/MenuPanel 20");
    game->Do("step 1");
    game->Do("press MenuPanel::IntoFree");
    game->Do("until UICanvas/MainPanel");
    game->Do("step 1");
  }
  // Free play offers the check-in by itself, and again at every change of the player's data, while today's
  // song waits; so the song is claimed first.
  void ClaimTodayAndCloseCheckIn() {
    game->Do("until UICanvas/CheckInPanel 2");
    game->Do("step 0.6");
    game->Do("press RewardItem::GetReward");
    game->Do("step 1.6");  // The toast.
    game->Do("press CheckInPanel::clossbtn");
    game->Do("gone UICanvas/CheckInPanel 2");
  }
  void TearDown() override {
    if (game) {
      EXPECT_EQ(game->Do("status")["errors"], 0) << game->Log();
    }
  }

  int Coins() { return game->Do("pref coin")["value"].Int(); }
  bool Shows(const std::string& path) { return game->Try("tree " + path)["ok"].Bool(); }
  bool Claimed(int song) {
    return game->Do(fmt::format("pref songInfo_{}_isFreeUnlock", song))["value"].Dump() == "1";
  }
  int ClaimButtons() {
    const std::string rows = game->Do(std::string("tree ") + kRows).Dump();
    int count = 0;
    for (std::size_t at = rows.find("\"name\":\"Claim\""); at != std::string::npos;
         at = rows.find("\"name\":\"Claim\"", at + 1)) {
      ++count;
    }
    return count;
  }
  // Watches the sample card that shows to its end, and closes it unless it has closed itself.
  void Watch(const std::string& card) {
    ASSERT_TRUE(Shows("SampleAds/" + card)) << game->Log();
    game->Do("step 3.2");
    if (Shows("SampleAds/" + card)) game->Do("press SampleAdCard::Close");
    game->Do("step 0.6");
  }
  void OpenRewardBox() {
    game->Do("press MainPanel::onRewardBtn");
    game->Do("step 0.6");
  }

  test::TempDir data;
  std::optional<Drive> game;
};

TEST_F(Rewards, SevenDaysOfCheckInUnlockTheSevenSongsInOrder) {
  for (int day = 1; day <= 7; ++day) {
    Run(Day(day));
    EnterFreePlay();
    // Free play offers the check-in by itself while today's song waits.
    game->Do("until UICanvas/CheckInPanel 2");
    game->Do("step 0.6");
    ASSERT_EQ(ClaimButtons(), 1) << "day " << day;
    ASSERT_TRUE(Shows(fmt::format("{}/Day{}/Claim", kRows, day)));
    game->Do(fmt::format("tap {}/Day{}/Claim", kRows, day));
    game->Do("step 1");
    EXPECT_EQ(ClaimButtons(), 0) << "nothing more until tomorrow";
    // The claim saved the day too.
    EXPECT_EQ(game->Do("pref OnlineDay")["value"].Int(), day);
    EXPECT_TRUE(Shows(fmt::format("{}/Day{}/Claimed", kRows, day)));
    EXPECT_TRUE(Shows("UICanvas/CheckInPanel/Frame/Countdown/Text"));
    for (int song = 1146; song <= 1152; ++song) EXPECT_EQ(Claimed(song), song <= 1145 + day) << song;
    EXPECT_EQ(game->Finish(), 0);
  }

  // Every song claimed: the day stays at the last, and the entry is gone.
  Run(Day(8));
  EnterFreePlay();
  game->Do("step 1");
  EXPECT_EQ(game->Do("pref OnlineDay")["value"].Int(), 7);
  EXPECT_FALSE(Shows("UICanvas/MainPanel/Top/Buttons/CheckIn"));
  EXPECT_FALSE(Shows("UICanvas/CheckInPanel"));
}

TEST_F(Rewards, TheBoxPaysItsFreeGiftThenAVideoOfTheDaysFirstOpeningOrOfALaterOneAndCoinsOutliveTheRun) {
  Run(Day(1));
  game->Do("pref coin 0");
  game->Do("pref rewardTimeStamp 0");  // The box was last opened long ago.
  EnterFreePlay();
  ClaimTodayAndCloseCheckIn();

  // The day's first opening: only the free gift closes it, once it shows.
  OpenRewardBox();
  EXPECT_FALSE(game->Try("press RewardPanel::onBack")["ok"].Bool());
  EXPECT_FALSE(game->Try("press RewardPanel::onClaim")["ok"].Bool());
  game->Do("key Escape down");
  game->Do("key Escape up");
  game->Do("step 1.6");
  EXPECT_TRUE(Shows("UICanvas/RewardPanel")) << "the back key leaves the first opening alone";
  game->Do("press RewardPanel::onClaim");
  game->Do("gone UICanvas/RewardPanel 2");
  EXPECT_EQ(Coins(), 70);
  game->Do("step 1.6");  // The toast.

  // A later opening has only the smaller video, and a way out.
  OpenRewardBox();
  EXPECT_EQ(game->Do("tree UICanvas/RewardPanel/Frame/Offers/Video/txt")["tree"]["text"], "+140");
  game->Do("press RewardPanel::onVideoBtn");
  game->Do("step 0.2");
  Watch("Interstitial");
  EXPECT_FALSE(Shows("UICanvas/RewardPanel"));
  EXPECT_EQ(Coins(), 210);
  EXPECT_EQ(game->Finish(), 0);

  // The next day's first opening, in a new run that still has the coins.
  Run(Day(2));
  EnterFreePlay();
  ClaimTodayAndCloseCheckIn();
  EXPECT_EQ(Coins(), 210);
  EXPECT_EQ(game->Do("tree UICanvas/MainPanel/Top/Coins/Count")["tree"]["text"], "210");
  OpenRewardBox();
  EXPECT_EQ(game->Do("tree UICanvas/RewardPanel/Frame/Offers/Video/txt")["tree"]["text"], "+210");
  game->Do("press RewardPanel::onVideoBtn");
  game->Do("step 0.2");
  Watch("Interstitial");
  EXPECT_FALSE(Shows("UICanvas/RewardPanel"));
  EXPECT_EQ(Coins(), 420);
  EXPECT_EQ(game->Do("pref isWatchDailyBoxVideo")["value"].Dump(), "1");
}

TEST_F(Rewards, TheCoinsPanelsVideoPaysSeventyAndAnswersAgainAfterAQuickClose) {
  Run(Day(1), {"--ad-interstitial", "fails-to-load", "--second-ad-interstitial", "fails-to-load"});
  game->Do("pref coin 0");
  EnterFreePlay();
  ClaimTodayAndCloseCheckIn();

  // Skipped, then closed within the button's two seconds of rest.
  game->Do("press MainPanel::onCoinShopBtn");
  game->Do("step 0.6");
  game->Do("press CoinShopPanel::onVideo");
  game->Do("step 1");
  game->Do("press SampleAdCard::Skip");
  game->Do("step 0.3");
  game->Do("press CoinShopPanel::onClose");
  game->Do("gone UICanvas/CoinShopPanel 2");
  EXPECT_EQ(Coins(), 0) << "a skipped video pays nothing";

  game->Do("step 1");
  game->Do("press MainPanel::onCoinShopBtn");
  game->Do("step 0.6");
  game->Do("press CoinShopPanel::onVideo");
  game->Do("step 0.2");
  Watch("Rewarded");
  EXPECT_EQ(Coins(), 70);
  EXPECT_TRUE(Shows("UICanvas/CoinShopPanel"));
}

// What the main screen notes of a new day waits in memory for the next save, which quitting is not.
TEST_F(Rewards, QuittingWithTheCoinsPanelOpenSavesNothing) {
  Run(Day(1));
  game->Do("pref rewardTimeStamp 0");
  EnterFreePlay();
  game->Do("until UICanvas/CheckInPanel 2");
  game->Do("step 0.6");
  game->Do("press CheckInPanel::clossbtn");
  game->Do("gone UICanvas/CheckInPanel 2");
  game->Do("press MainPanel::onCoinShopBtn");
  game->Do("until UICanvas/CoinShopPanel 2");
  EXPECT_EQ(game->Finish(), 0);

  Run(Day(1));
  EXPECT_EQ(game->Do("pref rewardTimeStamp")["value"].Int(), 0);
  EXPECT_EQ(game->Do("pref OnlineDay")["value"].Int(), 0);
}

TEST_F(Rewards, AVideoThatCannotBeHadPaysNothingAndTheBoxStaysOpen) {
  Run(Day(1), {"--ad-interstitial", "fails-to-load", "--ad-rewarded", "fails-to-load", "--second-ad-rewarded",
               "fails-to-load"});
  game->Do("pref coin 0");
  EnterFreePlay();
  ClaimTodayAndCloseCheckIn();
  OpenRewardBox();
  game->Do("press RewardPanel::onVideoBtn");
  game->Do("step 2.5");
  EXPECT_TRUE(Shows("UICanvas/RewardPanel"));
  game->Do("press RewardPanel::onVideoBtn");
  game->Do("step 1");
  EXPECT_TRUE(Shows("UICanvas/RewardPanel"));
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
