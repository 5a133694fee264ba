/*
 * Checks how the colour and material of a group reach the pieces and particles below it, and where
 * they stop. Drawn puts a single child into a fresh list and reads back its first vertex and
 * batch. A test therefore changes the group or a piece first and then draws, and sees what holds
 * at that moment.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/motion/particles/ParticleSystem.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

// A backdrop of a plain piece and a particle, below a group that may tint it and swap its material.
struct SpriteRendererTest : testing::Test {
  SpriteRendererTest() {
    list.Begin({100, 100});
    list.SetView(glm::ortho(-50.f, 50.f, -50.f, 50.f));
    backdrop.Child("Piece/Spark").Get<ParticleSystem>().sprite =
        Sprite::Of(Texture::FromPicture(Picture(2, 2)));
    // The burst's one particle is there as soon as it plays, without a frame being run. It lives
    // long and has no speed, so it is still there for every draw.
    backdrop.Child("Piece/Spark").Get<ParticleSystem>().Play();
  }
  // The colour and material of what `path` draws.
  std::pair<Color, const Material*> Drawn(std::string_view path) {
    list.Begin({100, 100});
    backdrop.Child(path).Get<Drawable>().Draw(list);
    // With one batch there is one material, and the first vertex can stand for the whole drawing.
    EXPECT_EQ(list.Batches().size(), 1u);
    const auto& bytes = list.Vertices()[0].color;
    return {Color{bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f},
            list.Batches()[0].paint.material};
  }

  test::TestWorld world;
  Object& backdrop = world.Make(R"({"components": {"SpriteRenderer": {"group": true}}, "children": [
      {"name": "Piece", "scale": 10, "components": {"SpriteRenderer": {"solid": true, "color": "#FF8080"}},
       "children": [{"name": "Spark", "components": {"ParticleSystem": {"burst": 1, "life": 100, "speed": 0,
                                                                         "color": "#8080FF"}}}]},
      {"name": "Glow", "scale": 10, "components": {"SpriteRenderer": {"solid": true}}}]})");
  // Taken from the backdrop, which is made in the world, so the three members must keep this
  // order.
  SpriteRenderer& group = backdrop.Get<SpriteRenderer>();
  DrawList list;
};

void ExpectNear(Color seen, Color wanted) {
  EXPECT_NEAR(seen.r, wanted.r, 0.01f);
  EXPECT_NEAR(seen.g, wanted.g, 0.01f);
  EXPECT_NEAR(seen.b, wanted.b, 0.01f);
  EXPECT_NEAR(seen.a, wanted.a, 0.01f);
}

TEST_F(SpriteRendererTest, AGroupTintsAndDressesEverythingBelowIt) {
  const Ref<Material> grey = Material::FromShader("Sprites/Greyscale");
  group.SetColor({0.5f, 1, 1, 0.5f});
  group.material = grey;
  const auto [piece, pieceMaterial] = Drawn("Piece");
  // The piece's #FF8080 is about (1, 0.5, 0.5), and times the group's (0.5, 1, 1, 0.5) this gives
  // 0.5 in each channel.
  ExpectNear(piece, {0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(pieceMaterial, grey.get());
  const auto [spark, sparkMaterial] = Drawn("Piece/Spark");
  // Its parent is no group, so only the backdrop tints it.
  ExpectNear(spark, {0.25f, 0.5f, 1, 0.5f});
  EXPECT_EQ(sparkMaterial, grey.get());
}

TEST_F(SpriteRendererTest, OnlyAGroupLendsAndAMaterialOfOnesOwnHolds) {
  const Ref<Material> grey = Material::FromShader("Sprites/Greyscale");
  const Ref<Material> additive = Material::FromShader("Sprites/Additive");
  Object& piece = backdrop.Child("Piece");
  piece.Get<SpriteRenderer>().material = grey;
  // The piece has a material and a reddish colour but is no group, so the particle keeps its own
  // colour and gets no material.
  const auto [spark, sparkMaterial] = Drawn("Piece/Spark");
  ExpectNear(spark, {0.5f, 0.5f, 1, 1});
  EXPECT_EQ(sparkMaterial, nullptr);

  group.material = additive;
  group.SetColor(kBlack);
  const auto [glow, glowMaterial] = Drawn("Glow");
  ExpectNear(glow, kBlack);
  EXPECT_EQ(glowMaterial, additive.get());
  // The group's material only fills a gap: the piece has its own and keeps it.
  EXPECT_EQ(Drawn("Piece").second, grey.get());
}

}  // namespace
