/*
 * Takes a returning player through the chapter list of a running game: playing rows, buying one
 * with coins, and trying without coins or network. Stored keys are set before the list is opened,
 * and results are read from the names in the panel's object tree and from the keys the game wrote.
 * Object names differing only in case, such as Clear and clear, are different things here.
 */
#include <gmock/gmock.h>

#include "support/Drive.h"

namespace {

using test::Drive;
using testing::HasSubstr;

// Goes from the start of a returning player's run to the chapter list.
struct Chapters : testing::Test {
  void Open() {
    for (const char* command :
         {"pref isAcceptProctol 1", "pref isRate 1", "pref GuideADSPanel 1", "until UICanvas/MenuPanel",
          "step 1", "press MenuPanel::IntoOtherStory", "until UICanvas/MainPanel", "step 2"}) {
      game.Do(command);
    }
  }
  // Drags upwards from height 1000, so the default of 300 releases the pointer at 700.
  void ScrollDown(int pixels = 300) {
    const std::string to = " 20 " + std::to_string(1000 - pixels);
    for (const std::string& command :
         std::vector<std::string>{"pointer 0 down 20 1000", "step 0.1", "pointer 0 move" + to, "step 0.5",
                                  "pointer 0 up" + to, "step 1"}) {
      game.Do(command);
    }
  }
  int Count(const std::string& part) {
    const std::string tree = game.Do("tree UICanvas/MainPanel").Dump();
    int count = 0;
    for (std::size_t at = tree.find(part); at != tree.npos; at = tree.find(part, at + 1)) ++count;
    return count;
  }
  // The quotes around the name make the match exact; without them AllClear would also count as
  // Clear.
  int Shown(const std::string& name) { return Count("\"name\":\"" + name + "\""); }
  void PlayToTheEnd() {
    game.Do("gone UICanvas/MainPanel");
    game.Do("autoplay 0");
    // Each round waits up to a second for the list to return and then presses on through a
    // dialogue. That press goes through Try because often no dialogue is open.
    for (int second = 0; second < 300 && !game.Try("until UICanvas/MainPanel 1")["ok"].Bool(); ++second) {
      game.Try("press TalkUIManager::NextTalk");
    }
    // Fails the test if the loop ran out of rounds without the list coming back.
    game.Do("until UICanvas/MainPanel 0");
    game.Do("step 1");
  }
  void TearDown() override { EXPECT_EQ(game.Do("status")["errors"].Int(), 0) << game.Log(); }

  Drive game{{.flags = {"--fps", "60"}}};
};

TEST_F(Chapters, ARowIsPlayedToItsClearMarkAndOpensTheNext) {
  Open();
  EXPECT_TRUE(exists(game.DataDir() / "abBundle2/pier.png"));
  EXPECT_EQ(Shown("Clear"), 0);
  const int waiting = Shown("clear");
  game.Do("press StoryItem::OnClikPlay");
  // The second press follows with no frame between, like a double tap, and the row must still be
  // played and cleared just once.
  game.Do("press StoryItem::OnClikPlay");
  PlayToTheEnd();
  EXPECT_EQ(Shown("Clear"), 1);
  EXPECT_EQ(Shown("clear"), waiting - 1);
  EXPECT_EQ(Shown("AllClear"), 0);
  EXPECT_EQ(game.Do("pref StroyMode_21_IsClear")["value"], 1);

  // This brings the row of two songs to the top.
  ScrollDown(450);
  game.Do("press StoryItem::OnClikPlay");
  PlayToTheEnd();
  EXPECT_EQ(Shown("AllClear"), 1);
  // The place within the row goes back to 0 once both of its songs are cleared.
  EXPECT_EQ(game.Do("pref StroyMode_22_SongIndex")["value"], 0);
}

TEST_F(Chapters, AChapterWhoseRowsAreAllClearIsMarked) {
  // The song index 9 lies beyond the two songs of row 22, and the list has to open with it all the
  // same.
  for (const char* stored : {"21_IsClear 1", "22_IsClear 1", "22_SongIndex 9"})
    game.Do(std::string("pref StroyMode_") + stored);
  Open();
  EXPECT_EQ(Shown("AllClear"), 1);
  EXPECT_EQ(Count("UNDERTOW"), 1);
  EXPECT_EQ(game.Do(R"(pref "StroyGround_Pinch's Pier_Pier_Champion_IsAllClear")")["value"], 1);
}

TEST_F(Chapters, CoinsOpenARowForGood) {
  game.Do("pref coin 50");
  Open();
  ScrollDown();
  const int open = Shown("lock");
  game.Do("press StoryItem::CoinBtn");
  // The count of objects named lock goes up by one when a row is opened, not down. The row costs
  // 40, which leaves 10 of the 50 coins.
  EXPECT_EQ(Shown("lock"), open + 1);
  EXPECT_EQ(game.Do("pref coin")["value"], 10);
  EXPECT_EQ(game.Do("pref StroyMode_31_IsUnlock")["value"], 1);
}

TEST_F(Chapters, WithoutCoinsOrANetworkNothingStarts) {
  Open();
  ScrollDown();
  game.Do("press StoryItem::CoinBtn");
  EXPECT_THAT(game.Do("tree UICanvas/TipPanel").Dump(), HasSubstr("Lack of beans!"));
  // Null means that the key was not written at all, so the failed purchase left no trace in the
  // store.
  EXPECT_TRUE(game.Do("pref StroyMode_31_IsUnlock")["value"].IsNull());
  game.Do("net off");
  game.Do("press StoryItem::OnClikPlay");
  game.Do("step 1");
  // A limit of 0 asks for the panel to be there already, without more waiting.
  game.Do("until UICanvas/OffNetPanel 0");
  game.Do("gone UICanvas/LoadPanel 0");
}

}  // namespace
