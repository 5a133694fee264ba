/*
 * Builds characters from short descriptions and loads the results as the game would, to check
 * poses, pictures, names and error messages. A test calls Describe for each character, adds other
 * sources if it needs them, and then calls Build, which returns the resources that came out. The
 * rigs and palettes are the real ones, so a change to them can move the measured areas here.
 */
#include "content/characters/Characters.h"

#include <gmock/gmock.h>

#include "content/Builder.h"
#include "engine/io/Resources.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace content {
namespace {

using namespace engine;

// Builds small characters from the game's own rigs.
struct CharactersTest : testing::Test {
  CharactersTest() {
    // Links are enough, as the builder finds the folders under the sources like any others.
    for (const std::string folder : {"rigs", "palettes"}) {
      std::filesystem::create_directory_symlink(test::FixturePath("../../content/" + folder),
                                                sources / folder);
    }
  }

  void Describe(const std::string& name, const std::string& role, const std::string& more = R"("size": 1)") {
    sources.Write(
        "resources/" + name + ".character.json",
        fmt::format(
            "{{\"like\": \"rigs/roles/{}.json\", \"parts\": {{\"head\": \"fox\"}}, \"density\": 0.25,\n{}}}",
            role, more));
  }

  Ref<Resources> Build() {
    const Folders folders{sources.Path(), build.Path()};
    Plan plan(folders);
    PlanCharacters(plan);
    Builder(folders, "1").Build(plan);
    return std::make_shared<Resources>(build / "resources");
  }

  test::TempDir sources;
  test::TempDir build;
};

TEST_F(CharactersTest, PosesLeanTheWayOfTheirLaneAndReturnToIdle) {
  Describe("hero", "player", R"("pictures": false, "filter": "pixel")");
  Describe("rival", "opponent", R"("pictures": false, "size": 2, "states": {"Cheer": "Other_Up"})");
  const auto resources = Build();
  test::TestWorld game;
  Object& singer = Object::Create("Singer");
  auto& renderer = singer.Add<SpriteRenderer>();
  auto& animator = singer.Add<Animator>();
  // Reads the sprite straight after Play, without running the world, so it measures the first
  // frame of the state.
  const auto areaOf = [&](const std::string& state) {
    animator.Play(state);
    return renderer.GetSprite()->Area();
  };

  for (const auto& [name, prefix] :
       {std::pair<std::string, std::string>{"hero", "BF_NOTE_"}, {"rival", "Other_"}}) {
    animator.SetController(resources->Load<AnimatorController>(name + "_sprite"));
    EXPECT_LT(areaOf(prefix + "Left").min.x, areaOf(prefix + "Right").min.x) << name;
    EXPECT_LT(areaOf(prefix + "Down").max.y, areaOf(prefix + "Up").max.y) << name;
    // Half a second is enough for the pose played last to end, and the animator must then have
    // gone to idle by itself.
    game.Run(0.5);
    EXPECT_EQ(animator.Current().name, prefix + "Idle");
  }
  // The loop ends with the rival's controller in place, so these checks are about the rival. Its
  // size is 2, so its feet are at about 2 * -1.8 = -3.6.
  EXPECT_NEAR(areaOf("Other_Idle").min.y, 2 * -1.8, 0.2);
  // Cheer was described as another name for Other_Up, so both must show the same area.
  EXPECT_EQ(areaOf("Cheer"), areaOf("Other_Up"));
  EXPECT_TRUE(animator.HasState("Other_Idle", 1));
  // Only the character that asks for square pixels samples its frames so.
  EXPECT_FALSE(resources->Load<Sprite>("hero")->texture->smooth);
  EXPECT_TRUE(resources->Load<Sprite>("rival")->texture->smooth);
}

TEST_F(CharactersTest, AnOpponentGetsEveryPictureThatTheMenusAskFor) {
  // The default text leaves out "pictures", which the other tests set to false, so here the menu
  // pictures are made too.
  Describe("rival", "opponent");
  sources.Write("songs/a/score.json", "{}");
  // The cover's name joins the scene and the opponent of a row, here scene5 and rival. The row
  // spells the name with a capital, yet the pictures are found in lower case.
  sources.Write("resources/GameData/SongList.json",
                R"([{"id": 1100, "scene": "scene5", "player2": "Rival", "player1": "bf",
    "song": "a", "bfSkin": 0, "gfSkin": 0, "difficulty": "hard", "tag": "", "unlockType": "", "coin": 0}])");
  const auto resources = Build();
  EXPECT_EQ(resources->LoadAll<Sprite>("GameBgUI/icon/icon-rival").size(), 2u);
  EXPECT_TRUE(resources->Find<Sprite>("FreeBg/rival"));
  EXPECT_TRUE(resources->Find<Sprite>("SpriteAtlas/SongAtlas#home_ui_cover_scene5_rival"));
  EXPECT_TRUE(resources->Find<AnimatorController>("DialogueBox/TalkAniContro/rival_image"));
}

TEST_F(CharactersTest, AControllerMayTakeTheNameThatItsStageLoadsItBy) {
  Describe("glow_assets", "opponent",
           R"("pictures": false, "controller": "glow_assets-Generated.controller")");
  const auto resources = Build();
  const auto controller = resources->Find<AnimatorController>("glow_assets-Generated.controller");
  ASSERT_TRUE(controller);
  // Find gives -1 for a state that is not there. The renamed controller must still hold the
  // opponent's states.
  EXPECT_NE(controller->Layers().at(0).Find("Other_Idle"), -1);
  EXPECT_TRUE(resources->Find<Sprite>("glow_assets.png"));
  // The given name replaces the usual one ending in _sprite, and is not added beside it.
  EXPECT_FALSE(resources->Find<AnimatorController>("glow_assets_sprite"));
}

TEST_F(CharactersTest, AMistakeNamesItsPlace) {
  // In turn: a misspelt member, a bad entry in the colors, a state that points to one that does
  // not exist, and a frame with an unknown pose.
  for (const char* mistake : {R"("colours": {})", R"("colors": {"fur": "red"})", R"("states": {"A": "B"})",
                              R"("states": {"A": {"frames": ["up+wave"]}})"}) {
    Describe("rival", "opponent", mistake);
    EXPECT_THAT([&] { Build(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("rival.character.json:2:")))
        << mistake;
  }
}

}  // namespace
}  // namespace content
