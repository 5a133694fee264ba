/*
 * Feeds chart events to the background manager and checks which camera, HUD or turn notification
 * each one posts. Listeners write every notification into one string, so a row of the table also
 * fails when something extra is posted. The outcome can depend on the song's number as well as on
 * the event's name and values.
 */
#include <gtest/gtest.h>

#include "play/flow/SongEvents.h"
#include "stage/BGManager.h"
#include "support/TestWorld.h"

namespace {

TEST(CameraEvents, PostWhatTheirSongAndValuesCallFor) {
  using enum GameSceneEvent;
  test::TestWorld game;
  BGManager& manager = Object::Create("Manager").Add<BGManager>();
  std::string heard;
  const std::pair<GameSceneEvent, const char*> requests[] = {
      {Camera_Add, "add"},          {Camera_Add_null, "pulse"},     {Camera_Extra, "extra"},
      {Camera_Return, "return"},    {Camera_Rotate, "rotate"},      {HudFade, "hud"},
      {Note_Belong_Self, "player"}, {Note_Belong_Other, "opponent"}};
  // Each event is heard on both buses: without a value it leaves just its word, and with one the
  // word and the number. That tells "return" from "extra 0.1".
  for (const auto& request : requests) {
    SceneBus::AddListener(request.first, &manager, [&] { heard += request.second; });
    FloatBus::AddListener(request.first, &manager,
                          [&](float value) { heard += fmt::format("{} {}", request.second, value); });
  }

  // An empty last column means that nothing may be posted, as for an unknown movement, a value
  // that is not a number, or a name in the wrong case. The same zoom of 0.2 gives a different
  // result in each of the first three songs.
  const struct {
    const char *song, *name, *value1, *value2, *posted;
  } cases[] = {
      {"1226", "Add Camera Zoom", "0.2", "", "pulse 0.03"},
      {"1170", "Add Camera Zoom", "0.2", "", "pulse 0.1"},
      {"1238", "Add Camera Zoom", "0.2", "", "add 0.2"},
      {"1238", "Add Camera Zoom", "", "", "pulse 0.1"},
      {"1238", "Add Camera Zoom", "", "1", ""},
      {"1100", "Extra Cam Zoom", "", "", "extra 0.1"},
      {"1100", "Extra Cam Zoom", "0.05", "", "add 0.1"},
      {"1100", "Extra Cam Zoom", "0", "", "return"},
      {"1172", "Set Cam Zoom", "1", "1", "pulse 0.1"},
      {"1100", "mirrorRotate", "-15", "", "rotate -15"},
      {"1100", "mirrorRotate", "left", "", ""},
      {"1100", "HUD Fade", "0", "", "hud 1"},
      {"1100", "HideUI", "0", "", "hud 0"},
      {"1100", "Ocultar HUD", "2", "", "hud 1"},
      {"1100", "Camera Movement", "0", "", "opponent"},
      {"1100", "Camera Movement", "1", "", "player"},
      {"1100", "Camera Movement", "7", "", ""},
      {"1100", "hud fade", "0", "", ""},
  };
  for (const auto& row : cases) {
    manager.songData.SongID = row.song;
    manager.StoryEvents(row.name, row.value1, row.value2);
    // Takes the text and empties it, so each row starts afresh.
    EXPECT_EQ(std::exchange(heard, ""), row.posted) << row.name << " " << row.value1 << " on " << row.song;
  }
  // Values that cannot be used must be passed over without a failure in the world.
  EXPECT_EQ(game.world.Failures(), 0);
}

}  // namespace
