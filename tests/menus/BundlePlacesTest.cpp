/*
 * Checks that a song's record gives the right server folder for its id, and the names of its stage
 * and music bundles.
 */
#include <gtest/gtest.h>

#include "foundation/records/SongData.h"

namespace {

TEST(BundlePlaces, TheSongsAfter1240HaveAFolderOfTheirOwn) {
  // 1240 and 1241 are the two sides of the border: 1240 still belongs to the old folder.
  const std::pair<std::string, std::string> cases[] = {{"1088", "/ZUB/ZUB5/"},
                                                       {"1240", "/ZUB/ZUB5/"},
                                                       {"1241", "/ZUBS/ZUB1/V1.1.7/"},
                                                       {"1300", "/ZUBS/ZUB1/V1.1.7/"}};
  for (const auto& [id, folder] : cases) {
    const SongData song{.SongID = id, .SongName = "oolong", .Player2 = "stilts", .SongScene = "scene5"};
    EXPECT_EQ(song.ServerFolder(), folder) << id;
    EXPECT_EQ(song.StageName(), "scene5_stilts");
    EXPECT_EQ(song.MusicBundleName(), "scene5_oolong_music");
  }
}

}  // namespace
