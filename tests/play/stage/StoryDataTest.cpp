/*
 * Checks when a stage's ready layer is visible. Three stages cover the combinations of asking for
 * the layer and having one, and all receive the same countdown and song start notifications, so
 * that one timeline tests them side by side.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "play/flow/SongEvents.h"
#include "play/stage/StoryData.h"
#include "support/TestWorld.h"

namespace {

struct Stage {
  bool asksForTheLayer;
  bool hasTheLayer;
  Object* root = nullptr;

  // A stage without the layer counts as not showing it.
  bool Shows() const {
    const Object* layer = root->FindChild("ReadyCanvas");
    return layer && layer->IsActive();
  }
};

// The ready layer covers the stage from the countdown until the song starts, and then fades out over 3 s.
// Only a stage that asks for it, and has it, shows it.
TEST(StoryData, TheReadyLayerCoversTheCountdownAndFadesWhenTheSongStarts) {
  test::TestWorld game;
  app::RegisterComponents(Service<Registry>());
  std::vector<Stage> stages{{true, true}, {false, true}, {true, false}};
  for (Stage& stage : stages) {
    const std::string layer =
        stage.hasTheLayer ? R"({"name": "ReadyCanvas", "active": false, "components": {"CanvasGroup": {}}})"
                          : "";
    // Without a layer the list of children is empty, so the component has to cope with finding
    // nothing.
    stage.root = &game.Make(
        fmt::format(R"({{"components": {{"StoryData": {{"ShowReadyCanvas": {}}}}}, "children": [{}]}})",
                    stage.asksForTheLayer, layer));
  }
  game.Frame();
  const auto shown = [&stages] {
    std::vector<bool> each;
    for (const Stage& stage : stages) each.push_back(stage.Shows());
    return each;
  };

  SceneBus::PostNotification(GameSceneEvent::LoginNote, nullptr);
  game.Frame();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

  SceneBus::PostNotification(GameSceneEvent::SoundStart, nullptr);
  game.Run(1.5);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  // Half of the 3 s fade has passed, hence an alpha near 0.5.
  EXPECT_NEAR(stages[0].root->Child("ReadyCanvas").Get<CanvasGroup>().Alpha(), 0.5f, 0.3f);
  // At 3.1 s the fade is over, and the layer must be inactive rather than merely transparent.
  game.Run(1.6);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
