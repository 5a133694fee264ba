/*
 * Checks what the desktop's second ad network reports to its listener, and in what order. The
 * listener turns reports into lines of a journal, and the tests compare the whole journal, so a
 * missing, extra or misplaced report fails them. A request is followed by frames of the test
 * world, which give its answer time to arrive.
 */
#include <fmt/core.h>

#include "platform/SampleAdWorld.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

// Hears the second network, and notes the thread of each report.
struct Listener : PlacementListener {
  explicit Listener(test::Journal& journal) : journal(journal) {}

  void OnPlacementLoaded(const std::string& placement) override { journal.Note("loaded " + placement); }
  void OnPlacementFailedToLoad(const std::string& placement, int error, const std::string&) override {
    journal.Note(fmt::format("failed to load {} {}", placement, error));
  }
  void OnShowFailed(const std::string& placement, int error, const std::string&) override {
    journal.Note(fmt::format("show failed {} {}", placement, error));
  }
  void OnShowStarted(const std::string& placement) override { journal.Note("started " + placement); }
  void OnShowClicked(const std::string& placement) override { journal.Note("clicked " + placement); }
  void OnShowComplete(const std::string& placement, ShowCompletion completion) override {
    journal.Note(fmt::format("complete {} {}", placement,
                             completion == ShowCompletion::Completed ? "completed" : "skipped"));
  }
  void OnInitializationComplete() override { journal.Note("initialized"); }
  void OnInitializationFailed(int error, const std::string&) override {
    journal.Note(fmt::format("start failed {}", error));
  }

  // Borrowed, so the journal must outlive the listener. In the fixture it is a base class member,
  // and is therefore built before the listener and destroyed after it.
  test::Journal& journal;
};

struct SecondNetwork : test::SampleAdWorld {
  DesktopPlacementAds& Placements() {
    // Later calls return the same network, so a second Ready() starts it again instead of making a
    // new one.
    if (!placements) placements = &game.world.Provide(std::make_shared<DesktopPlacementAds>(settings));
    return *placements;
  }
  // Starts the network and loads the placement.
  void Ready(const std::string& placement) {
    Placements().Initialize(settings.secondAdGameId, false, listener);
    game.Frame();
    Placements().Load(placement, listener);
    game.Run(0.6);
  }

  Listener listener{journal};
  DesktopPlacementAds* placements = nullptr;
};

TEST_F(SecondNetwork, StartsIsUnsupportedOrFailsAsTheSettingSays) {
  const std::vector<std::pair<SampleStart, Lines>> cases{
      {SampleStart::Starts, {"initialized", "loaded Rewarded_Android"}},
      {SampleStart::Fails, {"start failed 2", "failed to load Rewarded_Android 1"}}};
  for (const auto& [start, told] : cases) {
    // A fresh journal and network per case keep the reports apart. The listener below hides the
    // fixture's, which writes to the shared journal.
    test::Journal heard;
    Listener listener(heard);
    settings.secondAdStart = start;
    DesktopPlacementAds network(settings);
    EXPECT_TRUE(network.IsSupported());
    network.Initialize(settings.secondAdGameId, false, listener);
    // Asked for before the start has been answered. The answer still comes after that of the
    // start, and is an error if the start failed.
    network.Load("Rewarded_Android", listener);
    // This network was not given to the world, so the test runs it by hand beside the world's
    // frames, in about a hundred steps.
    for (double now = 0; now < 1; now += 0.01) network.Run(engine::Phase::Update), game.Frame();
    EXPECT_EQ(heard.Lines(), told);
  }
  settings.secondAdStart = SampleStart::Unsupported;
  EXPECT_FALSE(DesktopPlacementAds(settings).IsSupported());
}

TEST_F(SecondNetwork, ARewardedPlacementCompletesWhenWatchedAndIsSkippedWhenSkipped) {
  for (const bool skip : {false, true}) {
    Ready("Rewarded_Android");
    Placements().Show("Rewarded_Android", listener);
    game.Run(1);
    ASSERT_NE(TopCard(), nullptr);
    if (skip) TopCard()->Skip();
    // Nobody closes the card, yet 3.5 seconds after the request it is gone in both passes.
    game.Run(2.5);
    EXPECT_EQ(TopCard(), nullptr);
  }
  EXPECT_EQ(journal.Lines(),
            (Lines{"initialized", "loaded Rewarded_Android", "started Rewarded_Android",
                   "complete Rewarded_Android completed", "initialized", "loaded Rewarded_Android",
                   "started Rewarded_Android", "complete Rewarded_Android skipped"}));
  for (const std::thread::id thread : journal.Threads()) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(SecondNetwork, AnInterstitialPlacementCompletesWhenClosed) {
  Ready("Interstitial_Android");
  Placements().Show("Interstitial_Android", listener);
  // Unlike the rewarded card, this one is still up after 3.1 seconds and waits for Close().
  game.Run(3.1);
  TopCard()->Close();
  game.Run(0.05);
  EXPECT_EQ(journal.Lines(),
            (Lines{"initialized", "loaded Interstitial_Android", "started Interstitial_Android",
                   "complete Interstitial_Android completed"}));
}

TEST_F(SecondNetwork, FailsToLoadOrToShowAsTheSettingsSayAndShowsAPlacementOncePerLoad) {
  settings.secondAdInterstitial = SampleAd::FailsToLoad;
  settings.secondAdRewarded = SampleAd::FailsToShow;
  Ready("Interstitial_Android");
  Placements().Load("Rewarded_Android", listener);
  game.Run(0.6);
  Placements().Show("Rewarded_Android", listener);
  // The failed show used up the load, so the second request gets error 4 instead of 2.
  Placements().Show("Rewarded_Android", listener);
  game.Frame();
  EXPECT_EQ(TopCard(), nullptr);
  EXPECT_EQ(journal.Lines(),
            (Lines{"initialized", "failed to load Interstitial_Android 3", "loaded Rewarded_Android",
                   "show failed Rewarded_Android 2", "show failed Rewarded_Android 4"}));
}

}  // namespace
