#include <gtest/gtest.h>

#include "BrelvanTools/SDK/SdkWorld.h"
#include "menus/PanelCalls.h"

namespace {

using Kind = fake::FakeMobileAds::Kind;

struct Owner : Component {};

// A panel's rewarded video, through the SDK's own ad layer with the first network's ads ready to load.
struct RewardedVideo : sdk_test::SdkWorld {
  RewardedVideo() {
    ProvideAll();
    MakeRoot();
  }

  // Loads a rewarded ad, asks for the video for `owner` and closes it, watched or not.
  void Watch(Component& owner, bool toTheEnd) {
    ASSERT_TRUE(Await([&] { return ads->Answer(Kind::Rewarded); }));
    Frame(0);
    RequestRewardedVideo(owner, "ReviveVideo", "", [this] { ++paid; });
    ads->Close(Kind::Rewarded, toTheEnd);
    Frame(0);
    Frame(0);
  }

  int paid = 0;
};

TEST_F(RewardedVideo, PaysOnlyForAWatchedVideoAndOnlyAnOwnerThatIsStillThere) {
  Object& panel = Make("{}");
  Component& owner = panel.Add<Owner>();
  Watch(owner, false);
  EXPECT_EQ(paid, 0);
  Watch(owner, true);
  EXPECT_EQ(paid, 1);

  ASSERT_TRUE(Await([&] { return ads->Answer(Kind::Rewarded); }));
  Frame(0);
  RequestRewardedVideo(owner, "ReviveVideo", "", [this] { ++paid; });
  panel.Destroy();
  Frame(0);
  ads->Close(Kind::Rewarded, true);
  Frame(0);
  Frame(0);
  EXPECT_EQ(paid, 1);
}

}  // namespace
