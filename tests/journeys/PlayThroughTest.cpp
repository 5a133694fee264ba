// The whole game, played as a player would reach it: every song of the catalogue downloaded and played to its
// end, the story from its first week to its finale through the map, and every chapter through its rows.
// `scripts/playthrough` runs only these.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <ranges>

#include "engine/io/Files.h"
#include "support/Drive.h"
#include "support/Paths.h"

namespace {

using engine::Json;
using test::Drive;

constexpr int kMainScene = 2;
constexpr int kGameScene = 3;
constexpr int kFirstStorySong = 1085;
// Long enough for any song, its dialogue and its videos.
constexpr int kLongestSongSeconds = 300;
constexpr int kShortestSongMs = 50'000;
constexpr int kTicksASecond = 4;

Json ReadBuilt(const std::string& name) {
  const std::string path = test::ProgramPath("resources/GameData/" + name);
  return Json::Parse(engine::ReadFile(path), path);
}

std::vector<std::string> CatalogueIds() {
  std::vector<std::string> ids;
  const Json catalogue = ReadBuilt("SongList.json");
  for (const Json& row : catalogue.Items()) ids.push_back(row["id"].String());
  return ids;
}

// The song ids of each week, counted from the first story song through the weeks in order.
std::vector<std::vector<std::string>> StoryWeeks() {
  std::vector<std::vector<std::string>> weeks;
  int id = kFirstStorySong;
  for (int week = 1; std::filesystem::is_regular_file(
           test::ProgramPath(fmt::format("resources/GameData/Week/week{}.json", week)));
       ++week) {
    auto& songs = weeks.emplace_back();
    for (std::size_t song = 0;
         song < ReadBuilt(fmt::format("Week/week{}.json", week))["songs"].Items().size(); ++song)
      songs.push_back(std::to_string(id++));
  }
  return weeks;
}

struct ChapterRow {
  int id;
  std::string unlockType;
  std::vector<std::string> songs;
};

struct Chapter {
  std::string name;
  std::string reward;
  std::vector<ChapterRow> rows;
};

// As the chapter list groups them: chapters in the order of their first row, rows by group, the lowest the
// card.
std::vector<Chapter> Chapters() {
  std::vector<std::pair<std::string, std::vector<const Json*>>> grouped;
  const Json list = ReadBuilt("StoryList.json");
  for (const Json& row : list.Items()) {
    const std::string& name = row["chapterName"].String();
    auto chapter = std::ranges::find(grouped, name, &decltype(grouped)::value_type::first);
    if (chapter == grouped.end()) chapter = grouped.insert(grouped.end(), {name, {}});
    chapter->second.push_back(&row);
  }
  std::vector<Chapter> chapters;
  for (auto& [name, rows] : grouped) {
    std::ranges::stable_sort(rows, {}, [](const Json* row) { return (*row)["group"].Int(); });
    if (rows.size() < 2) continue;
    Chapter& chapter = chapters.emplace_back(Chapter{name, (*rows.front())["reward"].String(), {}});
    for (std::size_t row = 1; row < rows.size(); ++row) {
      const Json& data = *rows[row];
      std::vector<std::string> songs;
      for (const auto song : std::views::split(data["songID"].String(), ';'))
        songs.emplace_back(song.begin(), song.end());
      chapter.rows.push_back({data["id"].Int(), data["unlockType"].String(), std::move(songs)});
    }
  }
  return chapters;
}

// A returning player, with the terms accepted and the guide seen.
struct PlayThrough : testing::Test {
  void SetUp() override {
    for (const char* command : {"pref isAcceptProctol 1", "pref isAcceptProctolForAd 1",
                                "pref GuideADSPanel 1", "pref isRate 1", "autoplay 0"}) {
      game.Do(command);
    }
  }
  void TearDown() override { EXPECT_EQ(Status()["errors"].Int(), 0) << game.Log(); }

  Json Status() { return game.Do("status"); }
  Json Pref(const std::string& key) { return game.Do("pref " + key)["value"]; }
  bool Showing(const std::string& panel) {
    const Json status = Status();
    return std::ranges::any_of(status["panels"].Items(),
                               [&](const Json& shown) { return shown.String() == panel; });
  }

  void OpenTitle() {
    game.Do("until UICanvas/MenuPanel 20");
    game.Do("step 1");
  }

  // From whatever leads to the song (its loading, dialogue and videos) to its end, which must come without a
  // miss. A chapter's song keeps no score of its own, so only its row tells that it was won.
  void PlaySong(const std::string& id, bool keepsScore = true) {
    const auto playing = [&](const Json& status) {
      return status["scene"].Int() == kGameScene && status["song"] == id &&
             std::ranges::none_of(status["panels"].Items(),
                                  [](const Json& panel) { return panel == "LoadPanel"; });
    };
    int ticks = 0;
    for (; ticks < kLongestSongSeconds * kTicksASecond && !playing(Status()); ++ticks) game.Do("step 0.25");
    ASSERT_TRUE(playing(Status())) << "song " << id << " never started; the status is " << Status().Dump();

    double clock = 0;
    for (ticks = 0; ticks < kLongestSongSeconds * kTicksASecond; ++ticks) {
      game.Try("press TalkUIManager::NextTalk");
      game.Do("step 0.25");
      const Json status = Status();
      if (!playing(status)) break;
      ASSERT_FALSE(Showing("RevivePanel"))
          << "song " << id << " failed at " << status["clock"].Number() << " ms";
      clock = std::max(clock, status["clock"].Number());
      ASSERT_EQ(status["miss"].Int(), 0) << "song " << id << " at " << clock << " ms";
    }
    EXPECT_GT(clock, kShortestSongMs) << "song " << id << " ended early";
    if (keepsScore) {
      EXPECT_GT(Pref(fmt::format("songInfo_{}_HightScore", id)).Number(), 0)
          << "song " << id << " was not won";
    }
  }

  // Until the screen between songs, the map or the list, is there again and free of the rating request.
  void BackOnTheMainScreen() {
    game.Do(fmt::format("until UICanvas/MainPanel {}", kLongestSongSeconds));
    game.Do("step 1");
    if (Showing("RatePanel")) {
      for (const char* command : {"key Escape down", "step 0.1", "key Escape up", "step 1"}) game.Do(command);
    }
    ASSERT_EQ(Status()["scene"].Int(), kMainScene);
  }

  // As a player finds a week that is off the screen: the map is dragged one way and then the other until its
  // node can be tapped.
  void FlyTo(int week) {
    const std::string tap = fmt::format("press MapMove::PlaneMove {}", week);
    for (const int drag : {0, -300, -300, -300, 1200, 300, 300, 300}) {
      if (drag != 0) {
        for (const std::string& command :
             {fmt::format("pointer 0 down {} 700", 360 - drag / 2), std::string("step 0.1"),
              fmt::format("pointer 0 move {} 700", 360 + drag / 2), std::string("step 0.2"),
              fmt::format("pointer 0 up {} 700", 360 + drag / 2), std::string("step 0.5")}) {
          game.Do(command);
        }
      }
      if (game.Try(tap)["ok"].Bool()) {
        game.Do("step 3");
        return;
      }
    }
    FAIL() << "week " << week << " is nowhere on the map";
  }

  Drive game{{.flags = {"--fps", "60"}}};
};

struct EverySong : PlayThrough, testing::WithParamInterface<std::string> {};

TEST_P(EverySong, IsDownloadedAndWonWithoutAMiss) {
  const std::string id = GetParam();
  game.Do("song " + id);
  int judged = 0;
  for (int second = 0; second < kLongestSongSeconds; ++second) {
    game.Do("step 1");
    const Json status = Status();
    if (status["scene"].Int() != kGameScene) break;
    ASSERT_FALSE(Showing("RevivePanel")) << "failed at " << status["clock"].Number() << " ms";
    ASSERT_EQ(status["miss"].Int(), 0) << "at " << status["clock"].Number() << " ms";
    judged = status["perfect"].Int() + status["cool"].Int();
  }
  EXPECT_GT(judged, 0);
  EXPECT_EQ(Status()["scene"].Int(), kMainScene) << "the song never ended";
  EXPECT_GT(Pref(fmt::format("songInfo_{}_HightScore", id)).Number(), 0) << "the song was not won";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EverySong, testing::ValuesIn(CatalogueIds()),
                         [](const testing::TestParamInfo<std::string>& song) { return "Song" + song.param; });

// Weeks open in the order of their numbers. The lighthouse week ends with its first song; its second is the
// finale, which the week's start plays instead once the shipyard week is done.
TEST_F(PlayThrough, TheStoryFromItsFirstWeekToItsFinale) {
  const auto weeks = StoryWeeks();
  ASSERT_EQ(weeks.size(), 12u);
  constexpr int kFinaleWeek = 4;
  constexpr int kFinaleAfter = 7;
  std::vector<std::pair<int, std::vector<std::string>>> plays;
  for (int week = 1; week <= 12; ++week) {
    std::vector<std::string> songs = weeks[week - 1];
    ASSERT_FALSE(songs.empty()) << "week " << week << " has no song";
    if (week == kFinaleWeek) {
      ASSERT_EQ(songs.size(), 2u);
      songs.pop_back();
    }
    plays.emplace_back(week, songs);
    if (week == kFinaleAfter)
      plays.emplace_back(kFinaleWeek, std::vector<std::string>{weeks[kFinaleWeek - 1].back()});
  }

  OpenTitle();
  game.Do("press MenuPanel::IntoStory");
  BackOnTheMainScreen();
  for (const auto& [week, songs] : plays) {
    SCOPED_TRACE(fmt::format("week {}", week));
    ASSERT_NO_FATAL_FAILURE(FlyTo(week));
    game.Do("press MainPanel::testStory");
    for (const std::string& song : songs) ASSERT_NO_FATAL_FAILURE(PlaySong(song));
    ASSERT_NO_FATAL_FAILURE(BackOnTheMainScreen());
    EXPECT_EQ(Pref(fmt::format("story_map_{}_isallclear", week)), 1);
  }
  EXPECT_GT(Pref("songInfo_1098_HightRating").Number(), 0);
}

// Each row is opened as its control asks (coins, a video, or the row before it), then played song by song.
TEST_F(PlayThrough, EveryChapterRowByRow) {
  const std::vector<Chapter> chapters = Chapters();
  ASSERT_GE(chapters.size(), 4u);
  game.Do("pref coin 100000");
  OpenTitle();
  game.Do("press MenuPanel::IntoOtherStory");
  BackOnTheMainScreen();

  const std::string list = "UICanvas/MainPanel/bg/home/Views/OtherStoryModel/Scroll";
  const auto tapInList = [&](const std::string& path) {
    // From the top, a screenful at a time.
    for (const char* command : {"pointer 0 down 360 300", "step 0.1", "pointer 0 move 360 5000", "step 0.2",
                                "pointer 0 up 360 5000", "step 1.5"}) {
      game.Do(command);
    }
    for (int screen = 0; screen < 20; ++screen) {
      if (game.Try("tap " + list + "/" + path)["ok"].Bool()) return;
      for (const char* command : {"pointer 0 down 360 900", "step 0.1", "pointer 0 move 360 500", "step 0.3",
                                  "pointer 0 up 360 500", "step 1.5"}) {
        game.Do(command);
      }
    }
    FAIL() << "cannot reach " << path;
  };

  for (std::size_t card = 0; card < chapters.size(); ++card) {
    const Chapter& chapter = chapters[card];
    for (std::size_t index = 0; index < chapter.rows.size(); ++index) {
      const ChapterRow& row = chapter.rows[index];
      SCOPED_TRACE(fmt::format("{}, row {}", chapter.name, row.id));
      const std::string controls = fmt::format("Content/Card[{}]/Rows/Row[{}]/Btn/", card, index);
      if (row.unlockType == "coin" || row.unlockType == "video") {
        ASSERT_NO_FATAL_FAILURE(tapInList(controls + row.unlockType));
        // Whichever sample ad answers, watched to its end.
        game.Do("step 3.5");
        game.Try("press SampleAdCard::Close");
        game.Do("step 1");
      }
      ASSERT_NO_FATAL_FAILURE(tapInList(controls + "lock"));
      for (const std::string& song : row.songs) ASSERT_NO_FATAL_FAILURE(PlaySong(song, false));
      ASSERT_NO_FATAL_FAILURE(BackOnTheMainScreen());
      EXPECT_EQ(Pref(fmt::format("StroyMode_{}_IsClear", row.id)), 1);
    }
    EXPECT_EQ(Pref(fmt::format("\"StroyGround_{}_{}_IsAllClear\"", chapter.name, chapter.reward)), 1);
  }
}

}  // namespace
