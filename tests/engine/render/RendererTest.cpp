#include "engine/render/gl/Renderer.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/GlWindow.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

constexpr Vec2 kSize{64, 64};
constexpr Rect kAll{{0, 0}, kSize};
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

Picture Drawn(int width, int height, Color (*colorAt)(int x, int y)) {
  Picture picture(width, height);
  auto byte = picture.rgba.begin();
  for (int at = 0; at < width * height; ++at) {
    const Color color = colorAt(at % width, at / width);
    for (float channel : {color.r, color.g, color.b, color.a}) *byte++ = channel * 255 + 0.5f;
  }
  return picture;
}

testing::AssertionResult Near(Color seen, Color wanted) {
  if (std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) < 0.04f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the pixel is " << seen.r << ' ' << seen.g << ' ' << seen.b;
}

struct RendererTest : testing::Test {
  RendererTest() {
    list.Begin(kSize);
    list.SetView(glm::ortho(0.f, kSize.x, 0.f, kSize.y));
  }
  void Add(const Paint& paint, Color color = kWhite, Rect area = kAll) {
    list.Add(paint, Mat4(1), area, {{0, 1}, {1, 0}}, color);
  }
  Picture Shot(Vec2 corner = Vec2(0)) {
    renderer.Draw(list, corner);
    return renderer.ReadPixels(kSize);
  }

  GlWindow window{kSize};
  Renderer renderer;
  DrawList list;
};

TEST_F(RendererTest, LaterQuadsBlendOverEarlierOnesInsideTheirClip) {
  list.Clear(kGreen);
  Add({}, kRed, {{0, 0}, {32, 64}});
  list.SetClip(Rect{{0, 0}, {64, 16}});
  Add({}, kBlue.WithAlpha(0.5f));
  const Picture shot = Shot();
  EXPECT_TRUE(Near(shot.At(31, 47), kRed));
  EXPECT_TRUE(Near(shot.At(32, 47), kGreen));
  EXPECT_TRUE(Near(shot.At(31, 48), {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Near(shot.At(32, 48), {0, 0.5f, 0.5f}));

  const Picture moved = Shot({0, 8});
  EXPECT_TRUE(Near(moved.At(32, 56), kBlack));
  EXPECT_TRUE(Near(moved.At(32, 40), {0, 0.5f, 0.5f}));
}

TEST_F(RendererTest, EachShaderGivesItsColour) {
  const auto texture = Texture::FromPicture(Drawn(1, 1, [](int, int) { return kRed.WithAlpha(0.5f); }));
  const std::pair<Shader, Color> cases[] = {
      {Shader::Sprite, {0.5f, 0, 0.5f}},          {Shader::UnlitColor, {1, 1, 0}},
      {Shader::Greyscale, {0.15f, 0.15f, 0.65f}}, {Shader::Video, {0.5f, 0, 0}},
      {Shader::Additive, {0.5f, 0, 1}},
  };
  for (const auto& [shader, color] : cases) {
    Material material;
    material.shader = shader;
    list.Clear(kBlue);
    Add({texture.get(), &material}, {1, 1, 0});
    EXPECT_TRUE(Near(Shot().At(9, 9), color)) << "shader " << static_cast<int>(shader);
  }
}

TEST_F(RendererTest, TheGlitchReadsAllNinePropertiesAndCanBeSwitchedOff) {
  test::TestWorld game;
  game.Run(1);
  const auto texture = Texture::FromPicture(Drawn(64, 64, [](int x, int y) {
    return Color{x / 64.f, y / 64.f, 0.5f};
  }));
  Material material;
  material.shader = Shader::Glitch;
  PropertyBlock block;
  Add({texture.get(), &material, &block});
  const Picture usual = Shot();
  for (int id = 0; id < std::ssize(PropertyBlock::kNames); ++id) {
    block = {};
    block.Set(id, 0.4f);
    EXPECT_TRUE(Shot().rgba != usual.rgba) << PropertyBlock::kNames[id];
  }
  block.Set(PropertyBlock::IdOf("_GlitchOn"), 0);
  EXPECT_TRUE(Shot().rgba == texture->Pixels().rgba);
}

TEST_F(RendererTest, ScaledPicturesNeitherShimmerNorShowTheColourOfClearPixels) {
  const auto stripes =
      Texture::FromPicture(Drawn(64, 64, [](int x, int) { return x % 4 ? kBlack : kWhite; }));
  const auto edge =
      Texture::FromPicture(Drawn(2, 1, [](int x, int) { return x ? kGreen.WithAlpha(0) : kRed; }));
  Add({edge.get()});
  Add({stripes.get()}, kWhite, {{0, 0}, {12, 12}});
  const Picture shot = Shot();
  EXPECT_TRUE(Near(shot.At(32, 0), {0.49f, 0, 0}));
  for (int x = 0; x < 12; ++x) EXPECT_TRUE(Near(shot.At(x, 60), {0.25f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, AChangedTextureShowsAndADamagedOneDrawsNothing) {
  const auto texture = Texture::FromPicture(Drawn(2, 2, [](int, int) { return kRed; }));
  const auto damaged = Texture::FromFileBytes(EncodePng(texture->Pixels()).substr(0, 40));
  list.Clear(kBlue);
  Add({texture.get()});
  Add({damaged.get()});
  EXPECT_TRUE(Near(Shot().At(0, 63), kRed));
  texture->Patch(0, 1, Picture(1, 1));
  EXPECT_TRUE(Near(Shot().At(0, 63), kBlue));
  EXPECT_TRUE(Near(Shot().At(0, 0), kRed));
  texture->SetPicture(Drawn(3, 3, [](int, int) { return kGreen; }));
  EXPECT_TRUE(Near(Shot().At(0, 63), kGreen));
}

}  // namespace
