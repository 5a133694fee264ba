#include "engine/render/TextureScale.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

using namespace engine;

// The art is drawn for a 720 x 1280 screen, at `density` of its pixels to a pixel of it. The world is seen
// as the camera comes closest in its pulses, 1.06 times its usual view.
TEST(TextureScale, KeepsWhatTheInterfaceOrTheWorldCanShowAndNeverMore) {
  struct Case {
    Vec2 screen;
    float density;
    float pixelsPerUnit;
    float scale;
  };
  const Case cases[] = {
      {{720, 1280}, 1.5f, 100, 1.06f / 1.5f},         // The reference screen.
      {{540, 960}, 1.5f, 100, 0.75f * 1.06f / 1.5f},  // A smaller phone.
      {{540, 960}, 1.2f, 100, 0.75f * 1.06f / 1.2f},
      {{360, 640}, 2, 100, 0.5f * 1.06f / 2},
      {{720, 1280}, 1.5f, 50, 1},    // Its world units are larger on the screen.
      {{540, 960}, 1.5f, 50, 1},     // 1.59 screen pixels to a unit's pixel.
      {{540, 960}, 3, 50, 0.53f},    // Twice the world's 0.795, over its density.
      {{1080, 2400}, 1.5f, 100, 1},  // A tall phone's world is 1.875 times as large.
      {{1080, 2400}, 2.5f, 100, 1.875f * 1.06f / 2.5f},
      {{1536, 2048}, 1.5f, 100, 1},  // A tablet's interface is 2.13 times as large.
      {{1536, 2048}, 4, 100, 1536.f / 720 / 4},
      {{1280, 720}, 3, 100, 1280.f / 720 / 3},  // A landscape screen: the interface is wider.
      {{720, 1280}, 1, 100, 1},                 // Never larger than the picture.
      {{2160, 3840}, 1, 100, 1},
  };
  for (const Case& test : cases) {
    Texture texture;
    texture.density = test.density;
    texture.pixelsPerUnit = test.pixelsPerUnit;
    EXPECT_FLOAT_EQ(KeptScale(texture, test.screen), test.scale)
        << test.screen.x << " x " << test.screen.y << ", density " << test.density << ", "
        << test.pixelsPerUnit << " a unit";
  }
}

TEST(TextureScale, RoundsSidesUpAndKeepsAPixel) {
  struct Case {
    PictureSize size;
    float scale;
    PictureSize scaled;
  };
  const Case cases[] = {
      {{1913, 1775}, 0.625f, {1196, 1110}}, {{2434, 3947}, 0.5f, {1217, 1974}},
      {{100, 50}, 0.5f, {50, 25}},          {{3, 1}, 0.1f, {1, 1}},
      {{640, 480}, 1, {640, 480}},          {{7, 9}, 1.5f, {7, 9}},
  };
  for (const auto& [size, scale, scaled] : cases) {
    const PictureSize got = ScaledSize(size, scale);
    EXPECT_EQ(got.width, scaled.width) << size.width << " at " << scale;
    EXPECT_EQ(got.height, scaled.height) << size.height << " at " << scale;
  }
}

}  // namespace
