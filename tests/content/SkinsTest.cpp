#include <gmock/gmock.h>

#include <set>

#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/media/Picture.h"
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

// Where a sprite's frame is drawn, point by point, in units around its pivot.
class Silhouette {
 public:
  Silhouette(const Sprite& sprite, const Picture& sheet) : sprite_(sprite), sheet_(sheet) {}

  bool Covers(Vec2 point) const {
    const Vec2 stored = (point * sprite_.pixelsPerUnit + sprite_.pivot * sprite_.size - sprite_.trimmed.min) /
                        sprite_.trimmed.Size();
    if (stored.x < 0 || stored.y < 0 || stored.x >= 1 || stored.y >= 1) return false;
    // The sheet's rows run from the top, its texture coordinates from the bottom.
    const Vec2 sheet(sheet_.width, sheet_.height);
    const Vec2 lowerLeft = sprite_.uv.min * sheet;
    const Vec2 upperRight = sprite_.uv.max * sheet;
    const int x = static_cast<int>(lowerLeft.x) + static_cast<int>(stored.x * (upperRight.x - lowerLeft.x));
    const int y =
        static_cast<int>(lowerLeft.y) - 1 - static_cast<int>(stored.y * (lowerLeft.y - upperRight.y));
    return sheet_.At(x, y).a > 0.5f;
  }
  Rect Area() const { return sprite_.Area(); }

 private:
  const Sprite& sprite_;
  const Picture& sheet_;
};

std::vector<Ref<Sprite>> FramesOf(const Ref<AnimatorController>& look, std::string_view state) {
  const auto& layer = look->Layers().at(0);
  const int index = layer.Find(state);
  return index < 0 ? std::vector<Ref<Sprite>>{} : layer.states[index].frames;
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

// The stage puts a pet one unit to the right of the player, at the player's scale and in front of it. There
// it should stand beside the fox at rest, close by and never drawn over it.
TEST(SkinsTest, EveryPetStandsBesideTheRestingPlayerAndClearOfIt) {
  constexpr Vec2 kPetOffset{1, 0};
  constexpr float kStep = 0.02f;
  constexpr float kMostGap = 0.5f;
  Resources resources(test::ProgramPath("resources"));
  const Picture playerSheet = DecodePicture(ReadFile(test::ProgramPath("resources") + "/Characters/bf.png"));
  const std::vector<Ref<Sprite>> idle =
      FramesOf(resources.Load<AnimatorController>("Characters/bf_sprite"), "BF_NOTE_Idle");
  ASSERT_FALSE(idle.empty());
  float playerRight = -1e9f;
  for (const Ref<Sprite>& frame : idle) playerRight = std::max(playerRight, frame->Area().max.x);

  for (const char* name : DataManager::Skin_PET_List) {
    SCOPED_TRACE(name);
    const auto bundle = Bundle::Open(test::ProgramPath("server") + "/ZUB/ZUB5/Skin/pet/" + name);
    const Picture petSheet = DecodePicture(bundle->Read(std::string(name) + ".png"));
    const std::vector<Ref<Sprite>> pet =
        FramesOf(bundle->Find<AnimatorController>(std::string(name) + "_sprite"), "Idle");
    ASSERT_FALSE(pet.empty());
    float petLeft = 1e9f;
    for (const Ref<Sprite>& petFrame : pet) {
      const Silhouette drawn(*petFrame, petSheet);
      const Rect area = drawn.Area();
      petLeft = std::min(petLeft, area.min.x + kPetOffset.x);
      int overlaps = 0;
      for (const Ref<Sprite>& playerFrame : idle) {
        const Silhouette player(*playerFrame, playerSheet);
        for (float y = area.min.y; y < area.max.y; y += kStep) {
          for (float x = area.min.x; x < area.max.x; x += kStep) {
            overlaps += drawn.Covers({x, y}) && player.Covers(Vec2(x, y) + kPetOffset);
          }
        }
      }
      EXPECT_EQ(overlaps, 0) << petFrame->Name();
    }
    EXPECT_LE(petLeft - playerRight, kMostGap);
  }
}

}  // namespace
