#include <gmock/gmock.h>

#include <set>

#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/motion/animator/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "foundation/data/DataManager.h"
#include "support/Paths.h"

namespace {

using namespace engine;

struct Kind {
  std::string type;
  std::vector<std::string> names;
  // The controller whose states a skin of this kind must have; none for pets, which only idle.
  std::string like;
};

std::vector<Kind> Kinds() {
  return {
      {"bf", {DataManager::Skin_BF_List.begin(), DataManager::Skin_BF_List.end()}, "Characters/bf_sprite"},
      {"gf", {DataManager::Skin_GF_List.begin(), DataManager::Skin_GF_List.end()}, "Characters/gf_sprite"},
      {"pet", {DataManager::Skin_PET_List.begin(), DataManager::Skin_PET_List.end()}, ""}};
}

std::vector<std::string> StateNames(const AnimatorController::Layer& layer) {
  std::vector<std::string> names;
  for (const auto& state : layer.states) names.push_back(state.name);
  return names;
}

// Every skin is downloaded from where the skins screen asks for it, plays what the stage's pose machines
// play, and has its own picture on the skins screen.
TEST(SkinsTest, EverySkinIsABundleWithTheStatesOfItsKindAndAPicture) {
  Resources resources(test::ProgramPath("resources"));
  std::set<std::string> pictures;
  int count = 0;
  for (const Kind& kind : Kinds()) {
    const Ref<AnimatorController> like =
        kind.like.empty() ? nullptr : resources.Load<AnimatorController>(kind.like);
    for (const std::string& name : kind.names) {
      SCOPED_TRACE(kind.type + "/" + name);
      ++count;
      const auto bundle =
          Bundle::Open(test::ProgramPath("server") + "/ZUB/ZUB5/Skin/" + kind.type + "/" + name);
      const Ref<AnimatorController> look = bundle->Find<AnimatorController>(name + "_sprite");
      ASSERT_TRUE(look);
      const auto& stage = look->Layers().at(0);
      if (like) {
        EXPECT_EQ(look->Layers().size(), like->Layers().size());
        EXPECT_THAT(StateNames(stage), testing::UnorderedElementsAreArray(StateNames(like->Layers()[0])));
      } else {
        const int idle = stage.Find("Idle");
        ASSERT_GE(idle, 0);
        EXPECT_EQ(stage.defaultState, idle);
        EXPECT_TRUE(stage.states[idle].loop);
        EXPECT_GT(stage.states[idle].frames.size(), 1u);
      }
      for (const auto& state : stage.states) {
        for (const Ref<Sprite>& frame : state.frames) EXPECT_TRUE(frame) << state.name;
      }

      const std::string icon = "UIPanel/SkinPanel/skin/" + kind.type + "/" + name;
      EXPECT_TRUE(resources.Load<Sprite>(icon));
      EXPECT_TRUE(pictures.insert(ReadFile(test::ProgramPath("resources") + "/" + icon + ".png")).second)
          << "looks like another skin";
    }
  }
  EXPECT_EQ(count, 25);
}

}  // namespace
