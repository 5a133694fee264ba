#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Material.h"

namespace {

using namespace engine;

constexpr Vec2 kScreen{100, 100};

// Each batch as its picture and the marks of its quads in drawing order.
using Order = std::vector<std::pair<int, std::vector<int>>>;

// Quads of three pictures, each a rectangle of the screen and known by its red byte.
struct DrawListTest : testing::Test {
  DrawListTest() {
    list.Begin(kScreen);
    list.SetView(glm::ortho(0.f, kScreen.x, 0.f, kScreen.y));
    for (Ref<Texture>& texture : textures) texture = Texture::FromPicture(Picture(2, 2));
  }
  void Add(int texture, Rect area, int mark, const Material* material = nullptr) {
    list.Add({textures[texture].get(), material}, Mat4(1), area, {{0, 1}, {1, 0}},
             Color{mark / 255.f, 0, 0, 1});
  }
  Order Drawn() const {
    Order drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
      const auto picture = std::ranges::find(textures, batch.paint.texture, &Ref<Texture>::get);
      auto& [texture, marks] =
          drawn.emplace_back(static_cast<int>(picture - textures.begin()), std::vector<int>{});
      for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad)
        marks.push_back(list.Vertices()[4 * quad].color[0]);
    }
    return drawn;
  }

  std::array<Ref<Texture>, 3> textures;
  DrawList list;
};

TEST_F(DrawListTest, AQuadJoinsAnEarlierBatchOfItsPictureOnlyPastQuadsItDoesNotOverlap) {
  // Two rows of a list, each a panel with a label on it, side by side.
  Add(0, {{0, 0}, {40, 20}}, 1);
  Add(1, {{5, 5}, {35, 15}}, 2);
  Add(0, {{50, 0}, {90, 20}}, 3);
  Add(1, {{55, 5}, {85, 15}}, 4);
  EXPECT_EQ(Drawn(), (Order{{0, {1, 3}}, {1, {2, 4}}}));

  // A third panel lies over the first label: it must come after it.
  Add(0, {{10, 0}, {30, 20}}, 5);
  EXPECT_EQ(Drawn(), (Order{{0, {1, 3}}, {1, {2, 4}}, {0, {5}}}));
  // The next label may join the labels, but not past the panel that it overlaps.
  Add(1, {{60, 5}, {70, 15}}, 6);
  Add(1, {{12, 5}, {20, 15}}, 7);
  EXPECT_EQ(Drawn(), (Order{{0, {1, 3}}, {1, {2, 4, 6}}, {0, {5}}, {1, {7}}}));
}

TEST_F(DrawListTest, ABatchSpreadOverTheScreenBlocksOnlyWhereItsQuadsLie) {
  Add(1, {{0, 0}, {10, 10}}, 1);
  Add(0, {{0, 0}, {10, 10}}, 2);
  Add(0, {{90, 90}, {100, 100}}, 3);
  // Inside the bounds of picture 0's quads, but on neither of them.
  Add(1, {{40, 40}, {60, 60}}, 4);
  EXPECT_EQ(Drawn(), (Order{{1, {1, 4}}, {0, {2, 3}}}));
}

TEST_F(DrawListTest, ClipsColoursAndTheGlitchKeepTheirPlace) {
  Add(0, {{0, 0}, {10, 10}}, 1);
  list.SetClip(Rect{{0, 0}, {50, 50}});
  Add(1, {{20, 20}, {30, 30}}, 2);
  Add(0, {{40, 40}, {45, 45}}, 3);
  list.SetClip(std::nullopt);
  EXPECT_EQ(Drawn(), (Order{{0, {1}}, {1, {2}}, {0, {3}}}));

  list.Begin(kScreen);
  Material glitch;
  glitch.shader = Shader::Glitch;
  glitch.color = kWhite;
  Add(0, {{0, 0}, {10, 10}}, 1, &glitch);
  Add(1, {{20, 20}, {30, 30}}, 2);
  // Its quads read the bounds of their batch, so it joins only the quad before.
  Add(0, {{40, 40}, {50, 50}}, 3, &glitch);
  Add(0, {{60, 60}, {70, 70}}, 4, &glitch);
  EXPECT_EQ(Drawn(), (Order{{0, {1}}, {1, {2}}, {0, {3, 4}}}));
  // A quad over the whole screen comes after all before it.
  list.AddFullScreen(glitch);
  Add(1, {{80, 80}, {90, 90}}, 5);
  EXPECT_EQ(Drawn().back(), (std::pair<int, std::vector<int>>{1, {5}}));
}

}  // namespace
