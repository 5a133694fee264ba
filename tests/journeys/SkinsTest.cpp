/*
 * Selects, downloads and equips skins on the skins screen, against a loopback server whose answers
 * and request log the test controls. The fixture serves the stage and its music and opens the
 * screen; each test decides when a skin's bundle exists. A test then goes through Select and
 * Equip, reads the state from the detail bar, the preferences and the data folder, and may close
 * the screen and start a song to see which controller the character wears.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/Drive.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"

namespace {

using engine::Json;
using test::Drive;
using testing::HasSubstr;

const std::string kSkinRoot = "/ZUB/ZUB5/Skin/";
const std::string kRedFox = kSkinRoot + "bf/red_stuffs";
const std::string kCrewPet = kSkinRoot + "pet/minicrewmate";
const std::string kStage = "/ZUB/ZUB5/scene5_stilts";
const std::string kMusic = "/ZUB/ZUB5/scene5_oolong_music";

// The controller of the first object of that name in a tree's dump; empty without one.
std::string ControllerOf(const std::string& tree, const std::string& name) {
  const auto node = tree.find(R"("name":")" + name + R"(","components")");
  if (node == std::string::npos) return "";
  const auto next = tree.find(R"("name":")", node + 1);
  const std::string mark = R"("controller":")";
  const auto controller = tree.find(mark, node);
  // A controller found beyond the next object's name belongs to that object. For the last object
  // next is npos, which is greater than any position, so its own controller still counts.
  if (controller == std::string::npos || controller > next) return "";
  const auto start = controller + mark.size();
  return tree.substr(start, tree.find('"', start) - start);
}

// One path names both the bundle on the server and its file in the built server folder, so a test
// serves it under the same constant.
std::string Built(const std::string& path) { return engine::ReadFile(test::ProgramPath("server") + path); }

// A player who has cleared week 1, before the skins screen, with a server that the test can watch.
struct Skins : testing::Test {
  Skins() {
    for (const std::string& path : {kStage, kMusic}) server.Serve(path, {Built(path)});
    for (const char* key :
         {"isAcceptProctol", "isAcceptProctolForAd", "GuideADSPanel", "story_map_1_isallclear"})
      game.Do(std::string("pref ") + key + " 1");
    game.Do("until UICanvas/MenuPanel 20");
    OpenScreen();
  }
  void TearDown() override { EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log(); }

  void OpenScreen() {
    game.Do("press MenuPanel::Skinpanel");
    game.Do("until UICanvas/SkinPanel/Grid 2");
  }
  // Selects a row, and waits for the network check and the download.
  void Select(const std::string& row, double seconds = 4) {
    game.Do("press SkinItem::ClickItem " + row);
    game.Do("step " + std::to_string(seconds));
  }
  void Equip() { game.Do("press skinexplain::CallSkinItemMethod"); }
  long Requests(const std::string& path) const {
    return std::ranges::count_if(server.Requests(),
                                 [&](const auto& request) { return request.path == path; });
  }
  std::string Bar() { return game.Do("tree UICanvas/SkinPanel/Detail/Bar").Dump(); }
  bool Spins() { return Bar().find(R"("sprite":"spinner")") != std::string::npos; }
  std::string StageTree() {
    game.Do("song 1088");
    return game.Do("tree").Dump();
  }

  // Declared before the game, whose flags need its address, and so also destroyed after it.
  test::LoopbackServer server;
  Drive game{{.flags = {"--server", server.Url()}}};
};

TEST_F(Skins, ASkinOfWeekOneIsFetchedEquippedAndWornInFreePlay) {
  server.Serve(kRedFox, {Built(kRedFox)});
  Select("bf8");
  EXPECT_THAT(Bar(), HasSubstr("Port Light"));
  EXPECT_THAT(Bar(), HasSubstr(R"("sprite":"shirt")"));
  // Kept for the second selection below, which must not add to it; the exact number does not
  // matter.
  const long fetched = Requests(kRedFox);
  EXPECT_GE(fetched, 1);
  EXPECT_TRUE(exists(game.DataDir() / "abBundle2/red_stuffs"));
  EXPECT_THAT(engine::ReadFile(game.DataDir() / "analytics.jsonl"),
              HasSubstr(R"("name":"Skin_bf/red_stuffs","pair":["AssestBundle","downloadSuccess"])"));
  Equip();
  EXPECT_EQ(game.Do("pref Skin_BF_id")["value"], 8);
  EXPECT_THAT(Bar(), HasSubstr(R"("sprite":"tick")"));

  // Present now: selecting it again fetches nothing, and shows no spinner.
  Select("bf8");
  EXPECT_EQ(Requests(kRedFox), fetched);
  EXPECT_FALSE(Spins());
  game.Do("press SkinPanel::oncloss");
  // Worn on stage, the skin brings its own controller in place of bf_sprite, the default that the
  // damaged bundle's test expects.
  EXPECT_EQ(ControllerOf(StageTree(), "bf"), "red_stuffs_sprite");
}

TEST_F(Skins, APetIsOfferedForAVideoThatIsSavedAtOnceAndThenWorn) {
  server.Serve(kCrewPet, {Built(kCrewPet)});
  Select("pet2");
  // The pet is not owned yet, so this first press opens the video instead of equipping.
  Equip();
  game.Do("step 3.2");
  game.Do("press SampleAdCard::Close");
  game.Do("step 0.6");
  // Saved with the reward itself, so that quitting now keeps it.
  EXPECT_EQ(game.Do("pref Skin_PET_2_isad")["value"], 1);
  // The video only unlocks the pet; nothing is worn until Equip is pressed a second time.
  EXPECT_EQ(game.Do("pref Skin_PET_id")["value"], -1);
  Equip();
  EXPECT_EQ(game.Do("pref Skin_PET_id")["value"], 2);
  game.Do("press SkinPanel::oncloss");
  EXPECT_EQ(ControllerOf(StageTree(), "pet"), "minicrewmate_sprite");
}

TEST_F(Skins, ALockedPetOffersNoVideo) {
  server.Serve(kSkinRoot + "pet/dog", {Built(kSkinRoot + "pet/dog")});
  Select("pet0");
  EXPECT_THAT(Bar(), HasSubstr(R"("sprite":"lock")"));
  Equip();
  game.Do("step 0.5");
  // Asked with Try, because the card is expected to be absent.
  EXPECT_FALSE(game.Try("tree SampleAds/Rewarded")["ok"].Bool());
  EXPECT_EQ(game.Do("pref Skin_PET_0_isad")["value"].Int(), 0);
  EXPECT_EQ(game.Do("pref Skin_PET_id")["value"], -1);
}

TEST_F(Skins, ASelectionOfflineStopsTheSpinnerAndALaterOneTriesAgain) {
  server.Serve(kRedFox, {Built(kRedFox)});
  game.Do("net off");
  Select("bf8");
  EXPECT_FALSE(Spins());
  game.Do("net on");
  // The same row on the same open screen: the failed check must not block it.
  Select("bf8");
  EXPECT_GE(Requests(kRedFox), 1);
  EXPECT_TRUE(exists(game.DataDir() / "abBundle2/red_stuffs"));
}

TEST_F(Skins, ClosingTheScreenDuringTheNetworkCheckLetsALaterSelectionTryAgain) {
  server.Serve(kRedFox, {Built(kRedFox)});
  // Half a second ends inside the network check, before any download has been requested.
  Select("bf8", 0.5);
  game.Do("press SkinPanel::oncloss");
  // Outlasts the check, so a download that still followed from it would show in the request count.
  game.Do("step 3");
  EXPECT_EQ(Requests(kRedFox), 0);
  OpenScreen();
  Select("bf8");
  EXPECT_GE(Requests(kRedFox), 1);
  EXPECT_FALSE(Spins());
}

TEST_F(Skins, AMissingOrDamagedBundleIsFetchedAgainAtTheNextSelection) {
  // Until the skin's bundle exists on the server, it answers 404.
  Select("bf8", 8);
  EXPECT_GE(Requests(kRedFox), 1);
  // With only 404 answers the download has not ended, so the spinner is still there after eight
  // seconds.
  EXPECT_TRUE(Spins());
  server.Serve(kRedFox, {"not an archive"});
  // Counted just before the selection, so that the earlier failed requests cannot pass for the new
  // one.
  const long before = Requests(kRedFox);
  Select("bf8");
  EXPECT_GT(Requests(kRedFox), before);
  // What cannot be read as a bundle is not left in the folder where a good one is kept.
  EXPECT_FALSE(exists(game.DataDir() / "abBundle2/red_stuffs"));

  // Equipped all the same, it leaves the default look on stage.
  Equip();
  EXPECT_EQ(game.Do("pref Skin_BF_id")["value"], 8);
  game.Do("press SkinPanel::oncloss");
  EXPECT_EQ(ControllerOf(StageTree(), "bf"), "bf_sprite");
}

}  // namespace
