/*
 * Measures how fast the engine's renderer draws 5000 blended sprites compared with SDL's own
 * renderer. One list of places serves both sides; each side sets up its window and texture, draws
 * 30 frames and gives the median time of a frame. The figure is the median of five ratios of SDL's
 * time to the engine's, so 2 means that the engine needs half of SDL's time.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <glm/ext/matrix_clip_space.hpp>
#include <memory>
#include <random>

#include "bench/Figure.h"
#include "engine/core/Error.h"
#include "engine/host/GlWindow.h"
#include "engine/render/gl/Renderer.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kSprites = 5000;
constexpr int kSide = 16;
constexpr int kFrames = 30;
constexpr int kRounds = 5;

// Half transparent, so that both sides have to blend.
Picture SpritePicture() {
  Picture picture(kSide, kSide);
  std::ranges::fill(picture.rgba, 128);
  return picture;
}

// The fixed seed gives the same places in every run. The upper bounds, 704 and 1264, keep each
// 16-pixel sprite inside the picture.
std::vector<Vec2> Places() {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> x(0, kWidth - kSide), y(0, kHeight - kSide);
  std::vector<Vec2> places(kSprites);
  for (Vec2& place : places) place = {x(random), y(random)};
  return places;
}

// `drawFrame` must wait for its pixels.
double MedianSeconds(const auto& drawFrame) {
  std::array<double, kFrames> seconds;
  for (double& taken : seconds) {
    const auto start = std::chrono::steady_clock::now();
    drawFrame();
    taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::ranges::sort(seconds);
  // Of 30 sorted times this is the sixteenth, the upper of the two in the middle; a few slow
  // frames do not move it.
  return seconds[kFrames / 2];
}

double OurSeconds(const std::vector<Vec2>& places) {
  const GlWindow window({kWidth, kHeight});
  Renderer renderer;
  DrawList list;
  // The list gets only a bare pointer, so this reference has to keep the texture alive through all
  // the frames.
  const Ref<Texture> texture = Texture::FromPicture(SpritePicture());
  return MedianSeconds([&] {
    list.Begin({kWidth, kHeight});
    list.SetView(glm::ortho<float>(0, kWidth, 0, kHeight));
    for (const Vec2 place : places) {
      list.Add({texture.get()}, Mat4(1), {place, place + Vec2(kSide)}, {{0, 1}, {1, 0}}, kWhite);
    }
    renderer.Draw(list);
    // Reading a pixel back brings the drawing into the measured time; it could otherwise still be
    // queued when the clock stops.
    renderer.ReadPixels({1, 1});
  });
}

double SdlSeconds(const std::vector<Vec2>& places) {
  const GlWindow video({1, 1});  // Starts the same video driver.
  // The driver and batching hints take effect when the renderer is created, the scale quality when
  // the texture is, so all three come first.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> own(
      SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL), &SDL_DestroyWindow);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateRenderer(own.get(), -1, SDL_RENDERER_ACCELERATED), &SDL_DestroyRenderer);
  if (!renderer) throw Error("SDL has no renderer: {}", SDL_GetError());
  // Needs no owner of its own: destroying the renderer also frees its textures.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  SDL_UpdateTexture(texture, nullptr, SpritePicture().rgba.data(), 4 * kSide);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return MedianSeconds([&] {
    SDL_RenderClear(renderer.get());
    for (const Vec2 place : places) {
      const SDL_FRect area{place.x, place.y, kSide, kSide};
      SDL_RenderCopyF(renderer.get(), texture, nullptr, &area);
    }
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  });
}

// The two take turns, so that a busy machine slows both.
double SpritesVsSdl() {
  const std::vector<Vec2> places = Places();
  std::array<double, kRounds> ratios;
  for (double& ratio : ratios) ratio = SdlSeconds(places) / OurSeconds(places);
  std::ranges::sort(ratios);
  return ratios[kRounds / 2];
}

const Figure kFigure("sprites_vs_sdl", SpritesVsSdl);

}  // namespace
}  // namespace bench
