/*
 * Runs the results panel from its real template and checks what it shows, pays and offers after a
 * song. ShowResult opens the panel and hands it a result, which pays the gold at once and starts
 * the counters, the pointer sweep and the incoming rows; the tests then advance time and read the
 * labels. The song lists, the save data and the current song are shared state that the fixture
 * fills before a panel opens. The last test checks the choice of suggested songs alone, without a
 * panel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Components.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "menus/freeplay/SongItem.h"
#include "menus/results/GameOverPanelUI.h"
#include "menus/results/ResultRules.h"
#include "play/display/GameDataUI.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace {

SongRef Song(int id, std::string difficulty = "") {
  auto song = std::make_shared<SongData>();
  song->SongID = std::to_string(id);
  song->SongName = "tune" + std::to_string(id);
  song->Player2 = "pinch";
  song->Difficulty = std::move(difficulty);
  return song;
}

// Songs 1 to `count`, in free-play order.
std::vector<SongRef> Catalogue(int count) {
  std::vector<SongRef> songs;
  for (int id = 1; id <= count; ++id) songs.push_back(Song(id));
  return songs;
}

std::vector<int> Ids(const std::vector<SongRef>& songs) {
  std::vector<int> ids;
  for (const SongRef& song : songs) ids.push_back(song->Id());
  return ids;
}

// The results panel from its real template, over a free-play list of twelve songs of which the odd ones are
// open.
struct ResultsPanel : testing::Test {
  ResultsPanel() {
    game.world.Provide(std::make_shared<Resources>(test::ProgramPath("resources")));
    game.world.Provide(std::make_shared<Preferences>(game.resources / "data"));
    // The component types have to be registered before Make can build objects that name them.
    app::RegisterComponents(Service<Registry>());
    panels = game.Make(R"({"components": {"Canvas": {}, "UIManager": {}}})").Get<UIManager>();
    DataManager::SongList = Catalogue(12);
    for (const SongRef& song : DataManager::SongList) {
      DataManager::SongDataList[song->Id()] = song;
      // Songs 1, 3, 5 and so on are open, and the even ones are locked.
      SaveData::Instance().songInfo[song->SongID].isUnlock = song->Id() % 2 == 1;
    }
    // Index 4 is song 5, an open one with a locked song on either side.
    GameManager::Instance().curSong = DataManager::SongList.at(4);
  }

  GameOverPanelUI& Open() {
    return panels->ShowPanel(UIType::GAMEOVER, false).Owner().Get<GameOverPanelUI>();
  }

  GameOverPanelUI& ShowResult(int gold) {
    GameOverPanelUI& panel = Open();
    // The fraction is deliberate: the panel has to show 12, cut off and not rounded up to 13.
    result.Sick_num = 12.5f;
    result.Good_num = 7;
    result.Bad_num = 3;
    result.Shit_num = 2;
    result.Score_num = 4321;
    // The gold also tells a win from a loss: 0 is a loss.
    result.Gold_num = gold;
    result.Songname = "tune5";
    panel.ShowText(result);
    return panel;
  }

  std::string Text(GameOverPanelUI& panel, std::string_view path) {
    return panel.Owner().Child(path).Get<Label>().Text();
  }
  bool Shown(GameOverPanelUI& panel, std::string_view path) { return panel.Owner().Child(path).IsActive(); }
  float PointerX(GameOverPanelUI& panel) {
    return panel.Owner().Child("bg/MoveXGold/rect/Pointer").LocalPosition().x;
  }

  test::TestWorld game;
  Handle<UIManager> panels;
  GameDataUI result;
};

TEST_F(ResultsPanel, CountsRiseToTheResultAndTheGoldIsPaidOnce) {
  SaveData::Instance().coin = 100;
  GameOverPanelUI& panel = ShowResult(30);
  // No frame has run yet, so the gold is paid when the result is handed over, not when the
  // counters finish. A player who leaves early still has it.
  EXPECT_EQ(SaveData::Instance().coin, 130);
  EXPECT_EQ(GameManager::Instance().CurCoin, 30);
  EXPECT_EQ(Text(panel, "bg/TopBG/Song_txt"), "TUNE5");
  EXPECT_EQ(Text(panel, "Top/Coins/Count"), "130");

  game.Run(0.5);
  // The counters take about a second, so half a second in, the score must be strictly between its
  // ends.
  const int halfway = std::stoi(Text(panel, "bg/TopBG/Score_txt"));
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 4321);

  game.Run(0.6);
  for (const auto& [path, expected] : {std::pair{"bg/TopBG/Score_txt", "4321"},
                                       {"bg/TopBG/bg2/Sick/txt", "12"},
                                       {"bg/TopBG/bg2/Good/txt", "7"},
                                       {"bg/TopBG/bg2/Bad/txt", "3"},
                                       {"bg/TopBG/bg2/Shit/txt", "2"},
                                       {"bg/TopBG/bg/Get_Gold/txt", "30"}}) {
    EXPECT_EQ(Text(panel, path), expected) << path;
  }
  EXPECT_TRUE(Shown(panel, "bg/TopBG/bg/Get_Gold"));
  EXPECT_TRUE(Shown(panel, "bg/MoveXGold"));
  EXPECT_TRUE(GameManager::Instance().isShowInter_GameOver);
}

TEST_F(ResultsPanel, ALossHidesTheCoinsAndPaysNothing) {
  SaveData::Instance().coin = 100;
  GameOverPanelUI& panel = ShowResult(0);
  game.Run(1.1);
  EXPECT_EQ(SaveData::Instance().coin, 100);
  EXPECT_FALSE(Shown(panel, "bg/TopBG/bg/Get_Gold"));
  EXPECT_FALSE(Shown(panel, "bg/MoveXGold"));
  EXPECT_EQ(Text(panel, "bg/TopBG/Score_txt"), "4321");

  // Showing a result sets this flag, and hiding the panel has to clear it again.
  panels->HidePanel(UIType::GAMEOVER, false);
  EXPECT_FALSE(GameManager::Instance().isShowInter_GameOver);
}

TEST_F(ResultsPanel, TheMultiplierFollowsThePointerBands) {
  GameOverPanelUI& panel = ShowResult(30);
  Object& pointer = panel.Owner().Child("bg/MoveXGold/rect/Pointer");
  // The running sweep would move the pointer away from the places set below.
  tween::Kill(pointer);
  // The gold of 30 is multiplied by 2, 4, 6, 8 and then back down to 2. Each edge belongs to the
  // band on its right: 169.9 still pays 4 times 30, which is 120, while 170 pays 180.
  const std::vector<std::pair<float, int>> cases{{-15, 60},     {81.9f, 60},   {82, 120},     {169.9f, 120},
                                                 {170, 180},    {245.9f, 180}, {246, 240},    {277, 240},
                                                 {309.4f, 240}, {309.5f, 180}, {384.9f, 180}, {385, 120},
                                                 {474.9f, 120}, {475, 60},     {575, 60}};
  for (const auto& [x, pays] : cases) {
    pointer.SetLocalPosition({x, pointer.LocalPosition().y, 0});
    // Called by hand because no frame runs between the cases.
    panel.CheckPoniterAnmi();
    EXPECT_EQ(panel.xGold, pays) << "at " << x;
    EXPECT_EQ(Text(panel, "bg/MoveXGold/GoldNum"), "+" + std::to_string(pays)) << "at " << x;
  }
}

TEST_F(ResultsPanel, ThePointerSweepsBothWaysAtAnEvenSpeed) {
  GameOverPanelUI& panel = ShowResult(30);
  EXPECT_NEAR(PointerX(panel), -15, 1);
  EXPECT_EQ(panel.xGold, 60);
  // The track from -15 to 575 takes 0.75 seconds each way, so 0.375 seconds lead to its middle at
  // 280. Easing at the ends would miss these points.
  for (const auto& [seconds, x] :
       {std::pair{0.375, 280.f}, {0.375, 575.f}, {0.375, 280.f}, {0.375, -15.f}, {0.75, 575.f}}) {
    game.Run(seconds);
    // Within two frames' travel: the turn at the right end begins the endless sweep.
    EXPECT_NEAR(PointerX(panel), x, 20);
  }
  // The loop ended at the right end. Half a sweep back leads to about 280, inside the band from
  // 246 to 309.5 that pays 8 times 30.
  game.Run(0.375);
  EXPECT_EQ(panel.xGold, 240) << "the multiplier follows the pointer as it moves";
}

TEST_F(ResultsPanel, AWinOffersTheReplayOneStepHarder) {
  struct Case {
    std::string difficulty;
    int gold;
    bool harder;
    std::string label;
    std::string replayed;
  };
  // A win moves easy to normal and normal to hard. Hard has no step above it, and a loss repeats
  // the difficulty just played.
  const std::vector<Case> cases{{"-easy", 30, true, "NORMAL", ""},
                                {"", 30, true, "HARD", "-hard"},
                                {"-hard", 30, false, "", "-hard"},
                                {"-easy", 0, false, "", "-easy"},
                                {"", 0, false, "", ""}};
  for (const Case& each : cases) {
    const SongRef stored = Song(5, each.difficulty);
    // The panel takes the song from this static field, so it must be set before the result is
    // shown.
    GameOverPanelUI::SongData = stored;
    GameOverPanelUI& panel = ShowResult(each.gold);
    EXPECT_EQ(Shown(panel, "bg/Again_Btn/Again_Tet"), each.harder) << each.difficulty << " " << each.gold;
    EXPECT_EQ(Shown(panel, "bg/Again_Btn/Again_Tex"), !each.harder);
    EXPECT_EQ(Text(panel, "bg/Again_Btn/Again_txt"), each.label);

    panel.NextDiffBtn();
    // The field is a shared pointer to the stored row. The harder replay therefore needs a row of
    // its own, or the change would show up in the stored one too.
    EXPECT_EQ(GameOverPanelUI::SongData->Difficulty, each.replayed);
    EXPECT_EQ(stored->Difficulty, each.difficulty) << "the catalogue row keeps its own difficulty";
    panels->HidePanel(UIType::GAMEOVER, false);
  }
}

TEST_F(ResultsPanel, SuggestsLockedSongsFirstAndOffersTheSongAfterThisOne) {
  // Only four locked songs, 6, 8, 10 and 12, come after song 5, so the window of five reaches back
  // to 4.
  GameOverPanelUI& panel = ShowResult(30);
  const Object& rows = panel.Owner().Child("bg/ScrollObj/songScroll/Content");
  std::vector<int> shown;
  for (const Object* row : rows.Children()) {
    if (row->IsActive()) shown.push_back(row->Get<SongItem>().songid);
  }
  // Song 5 of twelve, the odd ones open: the locked window has slid past song 2, and fills every row.
  EXPECT_EQ(shown, (std::vector{4, 6, 8, 10, 12}));
  EXPECT_FLOAT_EQ(rows.Child(0).LocalPosition().x, 800) << "the rows wait to come in";
  game.Run(1.2);
  for (const Object* row : rows.Children()) EXPECT_NEAR(row->LocalPosition().x, 0, 1);

  // The next song is simply the one after song 5 in the list. Being locked does not make the panel
  // pass over it.
  EXPECT_EQ(GameManager::Instance().nextSong->SongID, "6");
  EXPECT_TRUE(Shown(panel, "bg/Next_Btn/icon")) << "song 6 is locked";
  EXPECT_EQ(SongItem::songDataList.size(), 0u) << "the free-play list is left alone";
}

TEST_F(ResultsPanel, AVideoThatDoesNotComePaysNothingAndThePointerGoesOn) {
  SaveData::Instance().coin = 0;
  GameOverPanelUI& panel = ShowResult(30);
  // Moves the pointer away from its starting point, so that a restart could not be taken for a
  // pause.
  game.Run(0.3);
  panel.onGetCoinBtn_x3();
  const float pausedAt = PointerX(panel);
  const Button& button = panel.Owner().Child("bg/MoveXGold/GetCoin").Get<Button>();
  EXPECT_FALSE(button.IsInteractable());
  // The pointer rests for about a second while the video is awaited, and the button stays off for
  // longer, about two seconds. That keeps a second request from following at once.
  game.Run(0.9);
  EXPECT_FLOAT_EQ(PointerX(panel), pausedAt);
  game.Run(0.3);
  EXPECT_NE(PointerX(panel), pausedAt);
  EXPECT_FALSE(button.IsInteractable());
  game.Run(1);
  EXPECT_TRUE(button.IsInteractable());
  // These 30 coins are the win's own gold. Nothing from the multiplier was added.
  EXPECT_EQ(SaveData::Instance().coin, 30);
  EXPECT_FALSE(panel.isGetCoinSuccess);
}

TEST_F(ResultsPanel, AnOpenNextSongStartsAndALockedOneWaitsForAVideo) {
  GameOverPanelUI& panel = ShowResult(30);
  const Button& button = panel.Owner().Child("bg/Next_Btn").Get<Button>();
  panel.onNextBtn();  // Song 6 is locked.
  EXPECT_EQ(GameManager::Song().SongID, "5");
  EXPECT_FALSE(button.IsInteractable());
  // The wait for the video locks the button for about two seconds, and then the player can try
  // again.
  game.Run(2.1);
  EXPECT_TRUE(button.IsInteractable());

  SaveData::Instance().songInfo["6"].isUnlock = true;
  // With song 6 open the same call changes the current song at once and records it as played.
  panel.onNextBtn();
  EXPECT_EQ(GameManager::Song().SongID, "6");
  EXPECT_TRUE(SaveData::Instance().songInfo["6"].isPlay);
}

TEST(SuggestionWindows, KeepFiveOfEachKindFromTheCurrentSongOn) {
  struct Case {
    int count;
    int current;
    std::vector<int> locked;
    std::vector<int> expected;
  };
  // The current song is never suggested. For song 6 with eight locked songs, only 7, 8 and 9 lie
  // ahead, so the window moves back to 4, 5, 7, 8, 9. With 3, 9 and 10 locked, those lead and the
  // open songs 2 and 4 fill the two places left.
  const std::vector<Case> cases{
      {12, 7, {}, {8, 9, 10, 11, 12}},                     // The window slides up to the current song.
      {12, 11, {}, {7, 8, 9, 10, 12}},                     // Near the end it keeps the last five.
      {12, 1, {}, {2, 3, 4, 5, 6}},                        //
      {12, 1, {3, 9, 10}, {3, 9, 10, 2, 4}},               // Locked first, topped up with open ones.
      {12, 6, {1, 2, 3, 4, 5, 7, 8, 9}, {4, 5, 7, 8, 9}},  // Only the locked window.
      {3, 2, {}, {1, 3}},                                  // Fewer than five.
      {12, 12, {2, 4, 6, 8, 10, 12}, {2, 4, 6, 8, 10}},    // The last song, and no open window needed.
  };
  for (const Case& each : cases) {
    const std::vector<SongRef> songs = Catalogue(each.count);
    const auto unlocked = [&](const SongData& song) {
      return std::ranges::find(each.locked, song.Id()) == each.locked.end();
    };
    // Ids start at 1 and the list at 0.
    EXPECT_EQ(Ids(SuggestedSongs(songs, *songs.at(each.current - 1), unlocked)), each.expected)
        << "current " << each.current;
  }
  const std::vector<SongRef> songs = Catalogue(4);
  // Index 1 is song 2, so song 3 follows. An empty list has no next song and gives null.
  EXPECT_EQ(SongAfter(songs, *songs[1])->Id(), 3);
  EXPECT_EQ(SongAfter(songs, *songs[3])->Id(), 1) << "the first after the last";
  EXPECT_EQ(SongAfter({}, *songs[0]), nullptr);
}

}  // namespace
