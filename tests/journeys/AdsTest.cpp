/*
 * Plays a song to its failure in a running game and asks for a revive by video, with flags
 * deciding which sample ads load. The tests drive the game by text commands and judge the outcome
 * by the object tree, the status, the log and the analytics file. Each test starts its own game,
 * since the flags must be known at the start, and the teardown checks that the game reported no
 * errors.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/Drive.h"

namespace {

using engine::Json;
using testing::HasSubstr;
using testing::Not;

// A failed song and its revive by video, with the sample ad networks behaving as the flags say.
struct Ads : testing::Test {
  void Start(std::vector<std::string> flags) {
    game.emplace(test::Drive::Options{.flags = std::move(flags)});
  }
  void TearDown() override {
    // A test may end before it has called Start, and then there is no game to ask.
    if (game) {
      EXPECT_EQ(Status("errors"), 0) << game->Log();
    }
  }

  Json Status(const char* key) { return game->Do("status")[key]; }
  // Goes through Try because a missing object is an ordinary answer here.
  bool Shows(const std::string& path) { return game->Try("tree " + path)["ok"].Bool(); }

  // Nothing plays the song here, so it fails by itself; the wait of up to 90 s covers the time
  // until the revive panel comes up.
  void FailAndAskForVideo() {
    game->Do("song 1085");
    game->Do("until UICanvas/RevivePanel 90");
    game->Do("step 1.6");
    game->Do("press RevivePanel::onReviveBtn");
    game->Do("step 0.1");
  }
  // Watches the card that shows to its end, and closes it unless it has closed itself.
  void Watch(const std::string& card) {
    ASSERT_TRUE(Shows("SampleAds/" + card)) << game->Log();
    game->Do("step 3.2");
    // Some cards are gone by now, and a press on a card that no longer exists would fail the
    // command.
    if (Shows("SampleAds/" + card)) game->Do("press SampleAdCard::Close");
    game->Do("step 0.6");
  }
  // A closed panel alone is not enough, as it says nothing about whether the player got health
  // back.
  bool Revived() { return !Shows("UICanvas/RevivePanel") && Status("health").Float() > 19; }

  std::optional<test::Drive> game;
};

struct Fallback {
  std::vector<std::string> flags;
  std::string card;
  std::string event;
};

// GoogleTest uses this to print the parameter by its card name instead of as raw bytes.
void PrintTo(const Fallback& fallback, std::ostream* out) { *out << fallback.card; }

struct AdsFallback : Ads, testing::WithParamInterface<Fallback> {};

TEST_P(AdsFallback, AFailedSongIsRevivedByTheFirstNetworkThatHasAVideo) {
  Start(GetParam().flags);
  FailAndAskForVideo();
  EXPECT_THAT(game->Log(), HasSubstr("AdsEvent: the game scene has begun."))
      << "the song's scene tells the ads side";
  Watch(GetParam().card);
  EXPECT_TRUE(Revived()) << game->Log();
  EXPECT_THAT(engine::ReadFile(game->DataDir() / "analytics.jsonl"),
              HasSubstr(fmt::format(R"("name":"{}","pair":["ReviveVideo","default"])", GetParam().event)));
}

// The first three cases take away one more kind of ad each time, so the request moves from the
// interstitial to the rewarded video and on to the second network. Refused consent leads straight
// to that network as well. Two cases share a card, so the index is added to keep the test names
// unique, as in PlacementRewarded2 and PlacementRewarded3.
INSTANTIATE_TEST_SUITE_P(
    Networks, AdsFallback,
    testing::Values(Fallback{{}, "Interstitial", "AdMobInterRewardAdShowComplete"},
                    Fallback{{"--ad-interstitial", "fails-to-load"}, "Rewarded", "AdMobRewardAdShowComplete"},
                    Fallback{{"--ad-interstitial", "fails-to-load", "--ad-rewarded", "fails-to-load"},
                             "PlacementRewarded",
                             "VarnoAdRewardAdShowComplete"},
                    Fallback{
                        {"--ad-consent", "refused"}, "PlacementRewarded", "VarnoAdRewardAdShowComplete"}),
    [](const auto& info) { return info.param.card + std::to_string(info.index); });

TEST_F(Ads, WithConsentRefusedTheFirstNetworkIsAskedForNothing) {
  Start({"--ad-consent", "refused"});
  FailAndAskForVideo();
  const std::string log = game->Log();
  // Finding this line first shows that the ads side ran and wrote to the log, which gives the
  // missing lines below their meaning.
  EXPECT_THAT(log, HasSubstr("admob cache CanRequestAds is false.."));
  for (const char* load : {"Loading interstitial ad.", "Loading rewarded ad.", "Loading app open ad.",
                           "Loading native overlay ad.", "start to call function admob preload ads"}) {
    EXPECT_THAT(log, Not(HasSubstr(load)));
  }
}

TEST_F(Ads, WithNoVideoAnywhereTheRequestIsRefusedAndTheSongStaysFailed) {
  Start({"--ad-interstitial", "fails-to-load", "--ad-rewarded", "fails-to-load", "--second-ad-rewarded",
         "fails-to-load"});
  FailAndAskForVideo();
  EXPECT_FALSE(Shows("SampleAds/PlacementRewarded"));
  EXPECT_TRUE(Shows("UICanvas/RevivePanel"));
}

// With the interstitials failing, a rewarded video is served, and nothing stands in for a lost network.
struct FailingInterstitials : Ads {
  FailingInterstitials() {
    Start({"--ad-interstitial", "fails-to-load", "--second-ad-interstitial", "fails-to-load"});
  }
};

TEST_F(FailingInterstitials, ASkippedVideoRevivesNothing) {
  FailAndAskForVideo();
  ASSERT_TRUE(Shows("SampleAds/Rewarded"));
  // The card is left after 1 s, well before the 3.2 s that Watch gives a video to finish.
  game->Do("step 1");
  game->Do("press SampleAdCard::Skip");
  game->Do("step 0.6");
  EXPECT_FALSE(Shows("SampleAds/Rewarded"));
  EXPECT_TRUE(Shows("UICanvas/RevivePanel"));
  game->Do("step 3");
  EXPECT_TRUE(Shows("UICanvas/RevivePanel")) << "a skipped video is never paid for later";
}

TEST_F(FailingInterstitials, TheWatchdogOpensTheOfflineDialogAfterThreeFailedProbesAndClosesItOnline) {
  game->Do("pref isAcceptProctol 1");
  game->Do("pref isRate 1");
  game->Do("pref GuideADSPanel 1");
  game->Do("until UICanvas/MenuPanel");
  game->Do("net off");
  // Probes start after 10 s and then every 10 s while they fail; the fourth start sees three failures.
  game->Do("step 38");
  // At 38 s the probes of 10, 20 and 30 s have started; the one due at 40 s falls within the 15 s
  // allowed next.
  EXPECT_FALSE(Shows("UICanvas/OffNetPanel"));
  game->Do("until UICanvas/OffNetPanel 15");
  game->Do("net on");
  // The dialog closes only after a probe gets through, so the limit leaves room for more than one
  // interval of 10 s.
  game->Do("gone UICanvas/OffNetPanel 25");
}

}  // namespace
