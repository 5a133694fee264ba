/*
 * Draws quads through a real GL context on a 64 x 64 screen and reads the pixels back, and looks
 * into the copies of textures that the renderer keeps. A test fills the shared list, and Shot
 * draws it and returns the picture. A shot leaves the list as it is, so the same quads are drawn
 * again until Begin empties it. Shots that take only the pictures that are ready don't wait for
 * decoding, so tests repeat them until a copy has its GL name.
 */
#include "engine/render/gl/Renderer.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include <GLES3/gl3.h>

#include <chrono>
#include <thread>

#include "engine/host/GlWindow.h"
#include "engine/io/Bundle.h"
#include "engine/io/BundleWriter.h"
#include "engine/scene/Scenes.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

constexpr Vec2 kSize{64, 64};
constexpr Rect kAll{{0, 0}, kSize};
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Goes row by row from y = 0, four bytes to a pixel, and needs channels from 0 to 1. The added
// half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, where cutting off alone would give
// 127.
Picture Drawn(int width, int height, Color (*colorAt)(int x, int y)) {
  Picture picture(width, height);
  auto byte = picture.rgba.begin();
  for (int at = 0; at < width * height; ++at) {
    const Color color = colorAt(at % width, at / width);
    for (float channel : {color.r, color.g, color.b, color.a}) *byte++ = channel * 255 + 0.5f;
  }
  return picture;
}

// The differences of the three channels are added up, so 0.04 allows about ten steps of a byte in
// all, not in each channel. Alpha is not compared.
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
  // The view's y goes up while the rows of a picture go down. So v runs from 1 at the bottom of
  // the quad to 0 at its top, and the picture's first row is drawn uppermost.
  void Add(const Paint& paint, Color color = kWhite, Rect area = kAll) {
    list.Add(paint, Mat4(1), area, {{0, 1}, {1, 0}}, color);
  }
  Picture Shot(Vec2 corner = Vec2(0), Renderer::Pictures pictures = Renderer::Pictures::All) {
    renderer.Draw(list, corner, pictures);
    return renderer.ReadPixels(kSize);
  }
  // Draws a player's frame until the texture has a copy, for at most a few seconds of decoding.
  int FramesUntilReady(const Texture& texture) {
    for (int frames = 1; frames < 5000; ++frames) {
      Shot(Vec2(0), Renderer::Pictures::Ready);
      // An entry alone is not enough: GL never gives 0 as the name of a texture, so until the name
      // is set there is nothing to draw.
      if (const TextureStore::Copy* copy = renderer.Textures().Find(texture); copy && copy->name != 0) {
        return frames;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // No copy after 4999 frames. Callers ask for more than 0, so this fails their test instead of
    // hanging it.
    return -1;
  }

  // Members are made in this order and destroyed in reverse, so the window's GL context is there
  // for the renderer's whole life.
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
  // Rows count from the top, so the clip from y = 0 to 16 covers rows 48 to 63, and row 47 is the
  // last without blue. Half of blue over red gives (0.5, 0, 0.5), and over green (0, 0.5, 0.5).
  EXPECT_TRUE(Near(shot.At(31, 47), kRed));
  EXPECT_TRUE(Near(shot.At(32, 47), kGreen));
  EXPECT_TRUE(Near(shot.At(31, 48), {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Near(shot.At(32, 48), {0, 0.5f, 0.5f}));

  // With the corner 8 higher, everything lands 8 rows further up: the clip's edge moves from row
  // 48 to row 40. The rows from 56 on lie outside what was drawn and stay black.
  const Picture moved = Shot({0, 8});
  EXPECT_TRUE(Near(moved.At(32, 56), kBlack));
  EXPECT_TRUE(Near(moved.At(32, 40), {0, 0.5f, 0.5f}));
}

TEST_F(RendererTest, EachShaderGivesItsColour) {
  const auto texture = Texture::FromPicture(Drawn(1, 1, [](int, int) { return kRed.WithAlpha(0.5f); }));
  // The picture is red at half alpha, the tint yellow and the ground blue. Sprite mixes half of
  // red with half of blue. Greyscale takes 0.3 as the grey of red and leaves out the tint, so half
  // of it over half of blue is (0.15, 0.15, 0.65). Video lets no blue through, and Additive keeps
  // all of it.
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
  // The list keeps a pointer to the block, and the values are read at each draw. So the changes
  // below show in the next shot without adding the quad again, and the block must outlive the
  // shots.
  Add({texture.get(), &material, &block});
  const Picture usual = Shot();
  for (int id = 0; id < std::ssize(PropertyBlock::kNames); ++id) {
    // Cleared each time, so that a shot differs from the usual one by a single property.
    block = {};
    block.Set(id, 0.4f);
    EXPECT_TRUE(Shot().rgba != usual.rgba) << PropertyBlock::kNames[id];
  }
  block.Set(PropertyBlock::IdOf("_GlitchOn"), 0);
  // The 64 x 64 picture fills the 64 x 64 screen pixel for pixel, so with the effect off even the
  // bytes must be equal.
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
  // The centre of column 32 is at 32.5 / 64, about 0.52 of the way from the red pixel's centre to
  // the clear one's, so a little less than half of the red is left on black. Any green here would
  // be the hidden colour of the clear pixel.
  EXPECT_TRUE(Near(shot.At(32, 0), {0.49f, 0, 0}));
  // One column in four is white, so the mean is 0.25. Shrunk from 64 to 12, single samples would
  // skip columns and give some pure black or white.
  for (int x = 0; x < 12; ++x) EXPECT_TRUE(Near(shot.At(x, 60), {0.25f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, APictureMadeInMemoryGetsMipmapsOnlyOnceItIsDrawnSmallAndOneFromAFileAtOnce) {
  const Picture stripes = Drawn(64, 64, [](int x, int) { return x % 4 ? kBlack : kWhite; });
  const auto made = Texture::FromPicture(stripes);
  const auto read = Texture::FromFileBytes(EncodePng(stripes));
  read->density = 0.01f;  // So that a copy of its full size is kept.
  // Half its width but its full height, which doesn't call for mipmaps yet. The 12 x 12 quad in
  // the next list shrinks both sides to less than a fifth, and then the existing copy has to gain
  // them.
  Add({made.get()}, kWhite, {{0, 0}, {32, 64}});
  Add({read.get()}, kWhite, {{32, 0}, {64, 64}});
  Shot();
  EXPECT_FALSE(renderer.Textures().Find(*made)->hasMipmaps);
  EXPECT_TRUE(renderer.Textures().Find(*read)->hasMipmaps);

  list.Begin(kSize);
  Add({made.get()}, kWhite, {{0, 0}, {12, 12}});
  const Picture shot = Shot();
  EXPECT_TRUE(renderer.Textures().Find(*made)->hasMipmaps);
  for (int x = 0; x < 12; ++x) EXPECT_TRUE(Near(shot.At(x, 60), {0.25f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, AWhitePictureKeptAsItsAlphaAloneDrawsAsBefore) {
  const auto fade = [](int x, int) { return kWhite.WithAlpha(x / 63.f); };
  const auto kept = Texture::FromPicture(Drawn(64, 64, fade));
  const auto white = Texture::FromPicture(Drawn(64, 64, fade));
  // Set before the first draw, so that the copy is made as alpha alone from the start.
  white->white = true;
  const auto drawn = [&](const Texture& texture) {
    list.Begin(kSize);
    list.Clear(kBlue);
    Add({&texture}, kRed);
    return Shot();
  };
  EXPECT_TRUE(drawn(*white).rgba == drawn(*kept).rgba);
  // Column 32 has an alpha of 32 / 63, so that much of the red tint covers the blue and 31 / 63 of
  // the blue remains.
  EXPECT_TRUE(Near(drawn(*white).At(32, 10), {32 / 63.f, 0, 31 / 63.f}));
  // A patch must reach both kinds of copy. Rows 20 to 23 become opaque, so column 0, which was
  // clear, turns red at row 22.
  for (const Ref<Texture>& texture : {kept, white})
    texture->Patch(0, 20, Drawn(64, 4, [](int, int) { return kWhite; }));
  EXPECT_TRUE(drawn(*white).rgba == drawn(*kept).rgba);
  EXPECT_TRUE(Near(drawn(*white).At(0, 22), kRed));
}

TEST_F(RendererTest, AChangedTextureShowsAndADamagedOneDrawsNothing) {
  const auto texture = Texture::FromPicture(Drawn(2, 2, [](int, int) { return kRed; }));
  // Forty bytes hold the PNG's signature of 8 and its header of 25, but none of its pixels, so the
  // size can still be read while the decode must fail.
  const auto damaged = Texture::FromFileBytes(EncodePng(texture->Pixels()).substr(0, 40));
  list.Clear(kBlue);
  Add({texture.get()});
  Add({damaged.get()});
  EXPECT_TRUE(Near(Shot().At(0, 63), kRed));
  // The new pixel is clear and replaces the lower left one of the four, so the blue ground shows
  // there while the upper left stays red.
  texture->Patch(0, 1, Picture(1, 1));
  EXPECT_TRUE(Near(Shot().At(0, 63), kBlue));
  EXPECT_TRUE(Near(Shot().At(0, 0), kRed));
  texture->SetPicture(Drawn(3, 3, [](int, int) { return kGreen; }));
  EXPECT_TRUE(Near(Shot().At(0, 63), kGreen));
}

TEST_F(RendererTest, APictureNotYetDecodedDrawsNothingUntilItIsReady) {
  const auto texture = Texture::FromFileBytes(EncodePng(Drawn(4, 4, [](int, int) { return kRed; })));
  texture->density = 0.01f;  // So that a copy of its full size is kept.
  list.Clear(kBlue);
  Add({texture.get()});
  // The first frame doesn't wait for the decode, so only the ground is there.
  EXPECT_TRUE(Near(Shot(Vec2(0), Renderer::Pictures::Ready).At(9, 9), kBlue));
  EXPECT_GT(FramesUntilReady(*texture), 0);
  EXPECT_TRUE(Near(Shot(Vec2(0), Renderer::Pictures::Ready).At(9, 9), kRed));
}

TEST_F(RendererTest, ALivingPictureIsPendingUntilItHasACopyWhetherDrawnOrNot) {
  const std::string png = EncodePng(Drawn(4, 4, [](int, int) { return kRed; }));
  const auto texture = Texture::FromFileBytes(png);
  const auto damaged = Texture::FromFileBytes(png.substr(0, 40));
  EXPECT_TRUE(renderer.Textures().Pending());
  list.Clear(kBlue);
  int frames = 0;
  // Neither picture is in the list, so the frames alone must bring them to their copies. The
  // damaged one has to stop counting as pending too, or the loop would run through all its frames.
  while (renderer.Textures().Pending() && frames++ < 5000) {
    Shot(Vec2(0), Renderer::Pictures::Ready);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(renderer.Textures().Pending());
  ASSERT_NE(renderer.Textures().Find(*texture), nullptr);
  EXPECT_NE(renderer.Textures().Find(*texture)->name, 0u);
  EXPECT_TRUE(renderer.Textures().Find(*damaged)->damaged);
}

TEST_F(RendererTest, PixelsChangedWhileTheirCopyIsMadeStillShow) {
  const auto texture = Texture::FromPicture(Drawn(2, 2, [](int, int) { return kRed; }));
  list.Clear(kBlue);
  Add({texture.get()});
  Shot(Vec2(0), Renderer::Pictures::Ready);
  // The first frame has taken up the picture while it was all red. If a copy made from those
  // pixels were taken as current, this green would never show.
  texture->Patch(0, 0, Drawn(1, 1, [](int, int) { return kGreen; }));
  ASSERT_GT(FramesUntilReady(*texture), 0);
  const Picture shot = Shot(Vec2(0), Renderer::Pictures::Ready);
  EXPECT_TRUE(Near(shot.At(0, 0), kGreen));
  EXPECT_TRUE(Near(shot.At(63, 63), kRed));
}

TEST_F(RendererTest, ManyNewPicturesGoUpOverSeveralFrames) {
  constexpr int kSide = 512;
  constexpr std::size_t kBytes = std::size_t{4} * kSide * kSide;
  // One picture takes 4 x 512 x 512 bytes, which is 1 MiB, and together they fill the budgets of
  // three frames.
  constexpr std::size_t kCount = 3 * TextureStore::kUploadBytesPerFrame / kBytes;
  const std::string png = EncodePng(Drawn(kSide, kSide, [](int x, int y) {
    return Color{x / 512.f, y / 512.f, 1};
  }));
  std::vector<Ref<Texture>> textures;
  for (std::size_t at = 0; at < kCount; ++at) {
    textures.push_back(Texture::FromFileBytes(png));
    textures.back()->density = 0.01f;
  }
  // With the decodes finished, only the budget holds them back.
  Shot(Vec2(0), Renderer::Pictures::Ready);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  std::size_t ready = 0;
  int frames = 0;
  while (ready < kCount && frames < 100) {
    Shot(Vec2(0), Renderer::Pictures::Ready);
    ++frames;
    // The pictures are counted afresh after each frame, and the difference from the last count is
    // what this frame finished.
    const std::size_t before = std::exchange(ready, 0);
    for (const Ref<Texture>& texture : textures) {
      const TextureStore::Copy* copy = renderer.Textures().Find(*texture);
      ready += copy && copy->name != 0;
    }
    // What a frame finishes fits its budget, but for the last picture begun.
    EXPECT_LE((ready - before) * kBytes, TextureStore::kUploadBytesPerFrame + kBytes) << "frame " << frames;
  }
  EXPECT_EQ(ready, kCount);
  EXPECT_GE(frames, 3);
}

TEST_F(RendererTest, APictureDrawnLargerThanItsScreenNeedsGetsASharperCopy) {
  // Kept for this small screen at a tenth of its size, but drawn at its full size.
  const Picture stripes = Drawn(64, 64, [](int x, int) { return x % 2 ? kBlack : kWhite; });
  const auto texture = Texture::FromFileBytes(EncodePng(stripes));
  Add({texture.get()});
  // The first shot must already be sharp: from a reduced copy the columns, each one pixel wide,
  // would blur into grey.
  EXPECT_TRUE(Shot().rgba == stripes.rgba);
  EXPECT_EQ(renderer.Textures().Find(*texture)->scale, 1);
}

TEST_F(RendererTest, APictureStretchedAlongOneSideOnlyKeepsItsCopy) {
  const auto texture =
      Texture::FromFileBytes(EncodePng(Drawn(64, 64, [](int x, int) { return x % 2 ? kBlack : kWhite; })));
  // Its full length along, a thirty-second of it across, as a bar of the interface: stretched beyond its
  // copy along, and shrunk below half of it across.
  const auto made = Texture::FromPicture(Drawn(64, 64, [](int x, int) { return x % 2 ? kBlack : kWhite; }));
  Add({texture.get()}, kWhite, {{0, 0}, {64, 2}});
  Add({made.get()}, kWhite, {{0, 10}, {64, 12}});
  Shot();
  EXPECT_LT(renderer.Textures().Find(*texture)->scale, 0.25f);
  EXPECT_FALSE(renderer.Textures().Find(*made)->hasMipmaps);
}

// Reads the name of the copy of a texture, which must have one, after a shot.
unsigned CopyName(const Renderer& renderer, const Texture& texture) {
  // No entry and an entry without a GL texture both give 0, so callers need a single check.
  const TextureStore::Copy* copy = renderer.Textures().Find(texture);
  return copy ? copy->name : 0;
}

TEST_F(RendererTest, TheCopiesOfAClosedBundleAreFreed) {
  test::TempDir folder;
  WriteBundle(folder.Path() / "bundle",
              {{"Art/Red.png", EncodePng(Drawn(8, 8, [](int, int) { return kRed; }))}});
  const auto bundle = Bundle::Open(folder.Path() / "bundle");
  const Ref<Texture> texture = bundle->Load<Texture>("Red");
  // The list is empty: the texture gets its copy because it is alive, not because it is drawn.
  Shot();
  const unsigned name = CopyName(renderer, *texture);
  ASSERT_NE(name, 0u);
  ASSERT_TRUE(glIsTexture(name));
  // The test still holds its reference, so it is the closing of the bundle, not the end of the
  // texture, that must free the copy.
  bundle->Close();
  Shot();
  EXPECT_EQ(renderer.Textures().Find(*texture), nullptr);
  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(RendererTest, TheCopiesOfAnUnloadedSceneAreFreed) {
  test::TestWorld game;
  game.resources.Write("Art/Red.png", EncodePng(Drawn(8, 8, [](int, int) { return kRed; })));
  game.resources.Write("Painted.json", R"({"children": [{"name": "A", "components": {
                                            "SpriteRenderer": {"sprite": "Art/Red"}}}]})");
  game.resources.Write("Bare.json", R"({"children": [{"name": "B"}]})");
  Scenes& scenes = game.world.Provide(std::make_shared<Scenes>(std::vector<std::string>{"Painted", "Bare"}));
  scenes.LoadNow(0);
  game.Frame();
  Shot();
  std::vector<unsigned> names;
  // The names are kept as plain numbers, since the textures may be gone by the time they are
  // checked. Textures without a copy give 0 and are dropped.
  for (const Texture* texture : Texture::All()) names.push_back(CopyName(renderer, *texture));
  std::erase(names, 0u);
  ASSERT_FALSE(names.empty());
  // The second scene has no sprite, so nothing in it keeps the red picture in use.
  scenes.LoadNow(1);
  game.Frame();
  Shot();
  for (const unsigned name : names) EXPECT_FALSE(glIsTexture(name)) << name;
}

}  // namespace
