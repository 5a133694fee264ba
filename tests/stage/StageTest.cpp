/*
 * Builds a small stage from a bundle, sends it game events and checks where the camera, the
 * characters' looks and the pet end up. Begin makes the scene, writes and loads the song's bundle,
 * and posts ToGame last; the tests then post further events and run game time before they read the
 * result. Saved choices such as skins live in the SaveData singleton, so a test sets them before
 * Begin and they carry over to its next Begin.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Preferences.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "play/flow/SongEvents.h"
#include "stage/BGManager.h"
#include "support/TestWorld.h"

namespace {

// A look with no layers is enough here, because the tests only compare the name of the look that
// was loaded.
constexpr char kLook[] = R"({"layers": []})";
constexpr char kStage[] = R"({"children": [
  {"name": "bf", "position": [1, -3], "components": {"SpriteRenderer": {"sortingOrder": 3}, "Animator": {}}},
  {"name": "gf", "components": {"Animator": {}}}]})";

struct StageTest : testing::Test {
  StageTest() {
    app::RegisterComponents(Service<Registry>());
    game.world.Provide(std::make_shared<Preferences>(data / "prefs"));
    game.resources.Write("UIPanel/SkinPanel/skin/bf/bfCar/bfCar_sprite.anim.json", kLook);
    DataManager::abBundlePath = data.Path();
  }

  // A fresh game scene, with the song's stage from a bundle.
  void Begin(SongData song) {
    // A test may begin several songs. The handle is empty the first time, so there is nothing to
    // destroy then.
    if (scene) scene->Destroy();
    game.Frame();
    scene = &game.Make(R"({"children": [{"name": "Manager", "components": {"BGManager": {}}},
        {"name": "BGCamera", "components": {"Camera": {"fieldOfView": 60}, "BGcameraMove": {}}}]})");
    WriteBundle(data / song.StageName(), {{song.StageName() + ".json", kStage}});
    DataManager::ABUnload();
    DataManager::ABLoadAssets(song);
    SongBus::PostNotification(MainSceneEvent::ToGame, nullptr, song);
  }

  // The effects take game time, so each event is followed by enough of it for the movement to be
  // checked.
  void Post(GameSceneEvent event, double thenSeconds) {
    SceneBus::PostNotification(event, nullptr);
    game.Run(thenSeconds);
  }

  Camera& Lens() { return scene->GetInChildren<Camera>(); }
  Vec3 Eye() { return Lens().Owner().Position(); }
  Object& Stage() { return *GameManager::Instance().CurModeScene; }
  // An empty string means that the animator has no look.
  std::string LookOf(std::string_view child) {
    const auto& look = Stage().Child(child).Get<Animator>().Controller();
    return look ? look->Name() : "";
  }

  // Declared first and so destroyed last: the folder outlives the world, whose Preferences point
  // into it.
  test::TempDir data;
  test::TestWorld game;
  Handle<Object> scene;
};

TEST_F(StageTest, TheCameraFollowsTheSingingSideAsEachSceneWantsAndFindsHome) {
  // Song 1002 moves the camera one unit left for the opponent and one right for the player, 1003
  // changes only its height, and 1034 and 1176 keep it at home. The scene's camera starts with a
  // field of view of 60, so 100 and 65 must come from the song.
  const struct {
    const char *song, *scene;
    Vec2 home, opponent, player;
    float size, fieldOfView;
  } cases[] = {{"1002", "scene5", {0, -2.7}, {-1, -2.7}, {1, -2.7}, 6.4f, 60},
               {"1003", "scene8", {0, -1.58}, {0, -0.65}, {0, -1}, 7, 60},
               {"1034", "scene8", {0, -1.58}, {0, -1.58}, {0, -1.58}, 14, 60},
               {"1176", "scene5", {0, -2.7}, {0, -2.7}, {0, -2.7}, 5, 100},
               {"1230", "scene59", {0, -5}, {-1, -5}, {2, -5}, 6.4f, 65}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.song);
    Begin({.SongID = row.song, .Player2 = "eel", .SongScene = row.scene});
    // Home comes last, so the camera has to return from the player's side.
    for (const auto& [event, place] : {std::pair{GameSceneEvent::Note_Belong_Other, row.opponent},
                                       {GameSceneEvent::Note_Belong_Self, row.player},
                                       {GameSceneEvent::Note_Belong_O, row.home}}) {
      Post(event, 1.1);
      EXPECT_NEAR(Eye().x, place.x, 1e-4);
      EXPECT_NEAR(Eye().y, place.y, 1e-4);
    }
    EXPECT_FLOAT_EQ(Lens().orthographicSize, row.size);
    EXPECT_EQ(Lens().fieldOfView, row.fieldOfView);
  }
}

TEST_F(StageTest, APulseComesBackAndTheFirstShakeEndsBoth) {
  Begin({.SongID = "1002", .Player2 = "eel", .SongScene = "scene5"});
  // The view narrows by about 3 from 60 at 0.2 s, and is back at exactly 60 by 0.5 s.
  FloatBus::PostNotification(GameSceneEvent::Camera_Add_null_cat, nullptr, 0.2f);
  game.Run(0.2);
  EXPECT_NEAR(Lens().fieldOfView, 57, 0.1);
  game.Run(0.3);
  EXPECT_FLOAT_EQ(Lens().fieldOfView, 60);

  // The second shake is posted 0.5 s after the first. At 0.75 s the camera is already at rest and
  // stays there until 1.05 s, a little off its starting place, by less than 0.2 sideways.
  const Vec3 home = Eye();
  Post(GameSceneEvent::Shake, 0.5);
  Post(GameSceneEvent::Shake, 0.25);
  const Vec3 rest = Eye();
  game.Run(0.3);
  EXPECT_EQ(Eye(), rest);
  EXPECT_NE(rest, home);
  EXPECT_NEAR(rest.x, home.x, 0.2);
}

TEST_F(StageTest, SkinsAndThePetAreForFreePlayAndABadOneIsLeftOut) {
  for (const std::string skin : {"green_stuffs", "dog"})
    WriteBundle(data / skin, {{skin + "_sprite.anim.json", kLook}});
  // A lone brace does not parse, so the bundle exists but its look cannot be read.
  WriteBundle(data / "ghostgf", {{"ghostgf_sprite.anim.json", "{"}});
  SaveData& state = SaveData::Instance();
  state.Skin_BF_id = 9;
  state.Skin_GF_id = state.Skin_PET_id = 0;
  SongData song{
      .SongID = "1002", .Player2 = "eel", .SongScene = "scene5", .IsGfCanSkin = 1, .IsBFCanSkin = 1};

  // Not yet free play: the chosen skin is ignored, and bf wears the look that the fixture wrote to
  // the resources.
  Begin(song);
  EXPECT_EQ(Service<Preferences>().GetString("NowPrefab"), "scene5_eel");
  EXPECT_EQ(LookOf("bf"), "bfCar_sprite");
  EXPECT_FALSE(Stage().FindChild("pet"));

  state.IsFreeMode = true;
  Begin(song);
  EXPECT_EQ(LookOf("bf"), "green_stuffs_sprite");
  EXPECT_EQ(LookOf("gf"), "");
  EXPECT_EQ(LookOf("pet"), "dog_sprite");
  // kStage puts bf at (1, -3) with sorting order 3, so the pet stands one unit to his right and is
  // drawn one step in front.
  const Object& pet = Stage().Child("pet");
  EXPECT_EQ(pet.LocalPosition(), Vec3(2, -3, 0));
  EXPECT_EQ(pet.LocalScale(), Vec3(0.7f));
  EXPECT_EQ(pet.Get<SpriteRenderer>().sortingOrder, 4);

  // Free play stays on and the pet's id is still 0, yet this id and tag together bring back the
  // ordinary look and leave the pet out.
  state.Skin_BF_id = 11;
  song.tag = "new";
  Begin(song);
  EXPECT_EQ(LookOf("bf"), "bfCar_sprite");
  EXPECT_FALSE(Stage().FindChild("pet"));
}

}  // namespace
