/*
 * Draws films of one or two shots at chosen moments and compares single pixels with the expected
 * colours. The fixture packs one sprite sheet through the job, and Read hands the cutouts, which
 * use the same job, to each film, so the sheet has to be written before a film names its sprite.
 */
#include "content/video/Film.h"

#include <gmock/gmock.h>

#include "content/art/SheetPacker.h"
#include "engine/core/Error.h"
#include "support/TempDir.h"

namespace content {
namespace {

using namespace engine;

struct FilmTest : testing::Test {
  // A sprite 200 square of which only the top right quarter is painted, so that the packer trims it.
  FilmTest() {
    Picture flag(100, 100);
    for (int y = 0; y < 50; ++y) std::fill_n(&flag.rgba[4 * (y * 100 + 50)], 4 * 50, 255);
    SheetPacker sheet(0.5f);
    sheet.Add("flag", flag);
    sheet.Write(job, InResources("Props"));
  }

  Film Read(std::string_view shots) { return Film(Json::Parse(shots, "test.json"), cutouts); }

  test::TempDir folder;
  Folders folders{folder.Path(), folder.Path()};
  Job job{folders};
  Cutouts cutouts{job, "elsewhere"};
};

TEST_F(FilmTest, PlacesSpritesByTheirPivotsAndMovesThemWithTheirShots) {
  const Film film = Read(R"([
      {"seconds": 1, "layers": [{"sprite": "Props#flag", "color": "#FF0000"}]},
      {"seconds": 2, "position": [[0, [0, 0]], [2, [0, -800]]], "layers": [{"sprite": "Props#flag", "rotation": 90}]}])");
  EXPECT_EQ(film.Seconds(), 3);
  // Takes a point in film units from the centre, with y up. The picture is 72 by 128, ten units to
  // a pixel, so (50, 50) is pixel (41, 59).
  const auto at = [&](float seconds, int x, int y) {
    return film.Draw(seconds, 72, 128).At(36 + x / 10, 64 - y / 10);
  };
  EXPECT_EQ(at(0, 50, 50), (Color{1, 0, 0, 1}));
  EXPECT_EQ(at(0, -50, 50), kBlack);
  EXPECT_EQ(at(0, 50, -50), kBlack);
  // A quarter turn anticlockwise brings the painted corner from top right to top left.
  EXPECT_EQ(at(1, -50, 50), kWhite);
  EXPECT_EQ(at(2, -50, 50), kBlack);
  // At 2 s the second shot is 1 s into its 2 s move, so it is 400 down, and the point at 50 is now
  // at -350.
  EXPECT_EQ(at(2, -50, -350), kWhite);
}

TEST_F(FilmTest, AMistakeNamesItsPlace) {
  for (const std::string layer :
       {R"("sprite": "Props#mast")", R"("sprite": "Gone")", R"("size": 2)", R"("alpha": "half")"}) {
    EXPECT_THAT([&] { Read("[{\"seconds\": 1, \"layers\":\n[{" + layer + "}]}]"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("test.json:2")));
  }
}

}  // namespace
}  // namespace content
