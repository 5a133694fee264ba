/*
 * Checks the banner and native overlay ads of the sample network. The listeners write each report
 * into the journal as one line, so a test compares the whole sequence and an extra or missing
 * report fails it. What is on screen is judged by the top card and its opacity. A banner shows
 * itself once loaded, while a native ad waits to be shown by the caller.
 */
#include <fmt/core.h>

#include "engine/ui/CanvasGroup.h"
#include "platform/SampleAdWorld.h"
#include "platform/desktop/ads/SampleCards.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

struct BottomAds : test::SampleAdWorld {
  // Both kinds of ad carry the same set of notifications, so one function serves them; the lambdas
  // write to the fixture's journal.
  void Listen(AdNotifications& told) {
    told.impression = [this] { journal.Note("impression"); };
    told.paid = [this](std::int64_t micros, const std::string& currency) {
      journal.Note(fmt::format("paid {} {}", micros, currency));
    };
    told.failedToOpen = [this](const AdError& failure) {
      journal.Note(fmt::format("failedToOpen {}", failure.code));
    };
  }

  std::unique_ptr<BannerView> Banner() {
    std::unique_ptr<BannerView> banner =
        Ads().CreateBanner(settings.adBannerUnit, Ads().AnchoredAdaptiveBannerSize(360));
    banner->loaded = [this] { journal.Note("loaded"); };
    banner->failedToLoad = [this](const AdError& error) {
      journal.Note(fmt::format("error {}", error.code));
    };
    Listen(banner->notifications);
    return banner;
  }

  // Loads one and waits for it.
  std::unique_ptr<NativeOverlayAd> LoadNative() {
    std::unique_ptr<NativeOverlayAd> native;
    // The answer arrives during the run below, while the local it fills is still alive. The ad is
    // used unconditionally, so this suits settings under which the load succeeds.
    Ads().LoadNativeOverlay(settings.adNativeUnit,
                            [&](std::unique_ptr<NativeOverlayAd> ad, std::optional<AdError>) {
                              Listen(ad->notifications);
                              native = std::move(ad);
                            });
    game.Run(0.6);
    return native;
  }

  // A hidden card may still exist, so both a missing card and one with zero opacity count as not
  // visible.
  static bool Visible(const SampleAdCard* card) {
    return card && card->Owner().Get<engine::CanvasGroup>().Alpha() > 0;
  }
};

struct Case {
  SampleAd behaviour;
  Lines told;
  bool visible;
};

class EachBanner : public BottomAds, public testing::WithParamInterface<Case> {};

TEST_P(EachBanner, ShowsItselfOnceLoadedAsASlimStripAlongTheBottom) {
  settings.adBanner = GetParam().behaviour;
  const std::unique_ptr<BannerView> banner = Banner();
  banner->LoadAd();
  // Loading takes about half a second: nothing is there at 0.45, and the answer has come by 0.55.
  game.Run(0.45);
  EXPECT_EQ(TopCard(), nullptr);
  game.Run(0.1);
  EXPECT_EQ(journal.Lines(), GetParam().told);
  EXPECT_EQ(Visible(TopCard()), GetParam().visible);
  // Holds for the failing cases too: the height is known without a card on screen, 80 card units
  // turned into pixels.
  EXPECT_FLOAT_EQ(banner->HeightInPixels(), 80 * PixelsPerCardUnit());
  if (GetParam().visible) {
    EXPECT_FLOAT_EQ(TopCard()->Height(), 80);
  }
}

// A banner that fails to show has loaded first, so it reports both; the failure takes the place of
// impression and payment. Payments are in micros: 350 is 0.00035 dollars.
INSTANTIATE_TEST_SUITE_P(
    SampleAds, EachBanner,
    testing::Values(Case{SampleAd::Loads, {"loaded", "impression", "paid 350 USD"}, true},
                    Case{SampleAd::FailsToLoad, {"error 3"}, false},
                    Case{SampleAd::FailsToShow, {"loaded", "failedToOpen 2"}, false}));

TEST_F(BottomAds, ABannerHidesShowsAndGoesWithItsView) {
  std::unique_ptr<BannerView> banner = Banner();
  banner->Hide();
  banner->LoadAd();
  game.Run(0.6);
  // Hidden before it had loaded, it stays hidden until it is shown.
  EXPECT_EQ(journal.Lines(), Lines{"loaded"});
  // The impression and its payment wait for this first showing, which is why the journal held just
  // the load until now.
  banner->Show();
  game.Run(0.05);
  EXPECT_TRUE(Visible(TopCard()));
  banner->Hide();
  game.Run(0.05);
  EXPECT_FALSE(Visible(TopCard()));
  banner.reset();
  game.Run(0.05);
  EXPECT_EQ(TopCard(), nullptr);
  EXPECT_EQ(journal.Lines(), (Lines{"loaded", "impression", "paid 350 USD"}));
}

// Its listeners may refer to the view, so a banner that is gone must not report its load.
TEST_F(BottomAds, ABannerDestroyedOrLetGoBeforeItsLoadEndsReportsNothing) {
  // Both outcomes are tried because the failure callback could reach a vanished view just as well
  // as the success one.
  for (const SampleAd behaviour : {SampleAd::Loads, SampleAd::FailsToLoad}) {
    settings.adBanner = behaviour;
    std::unique_ptr<BannerView> destroyed = Banner();
    std::unique_ptr<BannerView> letGo = Banner();
    destroyed->LoadAd();
    letGo->LoadAd();
    // 0.2 seconds is in the middle of the load; the 0.6 after letting go run well past the time it
    // would have ended.
    game.Run(0.2);
    // Two ways to end a banner: Destroy leaves the view object alive, while the reset deletes it.
    destroyed->Destroy();
    letGo.reset();
    game.Run(0.6);
    EXPECT_EQ(journal.Lines(), Lines{});
    EXPECT_EQ(TopCard(), nullptr);
  }
}

TEST_F(BottomAds, ANativeAdHasItsHeightOnceRenderedAndNoneOnceDestroyed) {
  std::unique_ptr<NativeOverlayAd> native = LoadNative();
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->TemplateHeightInPixels(), 0);
  native->RenderTemplate("medium");
  EXPECT_FLOAT_EQ(native->TemplateHeightInPixels(), 320 * PixelsPerCardUnit());
  native->Show();
  game.Run(0.05);
  EXPECT_TRUE(Visible(TopCard()));
  EXPECT_FLOAT_EQ(TopCard()->Height(), 320);
  native->Hide();
  game.Run(0.05);
  EXPECT_FALSE(Visible(TopCard()));
  // The object outlives Destroy and can still be asked for its height, which is back to 0.
  native->Destroy();
  game.Run(0.05);
  EXPECT_EQ(TopCard(), nullptr);
  EXPECT_EQ(native->TemplateHeightInPixels(), 0);
  EXPECT_EQ(journal.Lines(), (Lines{"impression", "paid 1800 USD"}));
}

TEST_F(BottomAds, ANativeAdSetToFailReportsItWhenShownAndStaysOffTheScreen) {
  // Has to be set before loading. The load still succeeds, so LoadNative gets an ad, and the
  // failure comes at Show.
  settings.adNative = SampleAd::FailsToShow;
  std::unique_ptr<NativeOverlayAd> native = LoadNative();
  native->Show();
  game.Run(0.05);
  EXPECT_EQ(TopCard(), nullptr);
  EXPECT_EQ(journal.Lines(), Lines{"failedToOpen 2"});
}

}  // namespace
