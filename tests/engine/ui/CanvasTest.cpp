/*
 * Places canvases on a screen of 360 by 800 pixels and checks where their contents land, what they
 * draw and in which order they are listed. Scenes come from JSON, and results are read back as
 * pixel bounds, as vertices and batches of a draw list, or as names. Canvas units are finer than
 * pixels here, two to one, so sizes in the templates are halved in the expected pixels.
 */
#include "engine/ui/Canvas.h"

#include "Rectangles.h"
#include "engine/host/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using test::IsRect;

class CanvasTest : public testing::Test, public test::TestWorld {
 protected:
  CanvasTest() { Service<Screen>().size = {360, 800}; }
};

TEST_F(CanvasTest, AScreenCanvasFillsAnyViewFromTheStartAndOutlivesItsCamera) {
  // An orthographic and a perspective camera must give the same picture, since a screen canvas
  // fits itself to whatever the camera sees.
  for (const std::string camera : {R"({"orthographicSize": 3})", R"({"orthographic": false})"}) {
    Object& scene = Make(R"({"children": [
      {"name": "Canvas", "components": {"Canvas": {"camera": "../Eye"}}, "children": [
        {"name": "Box", "components": {"RectTransform": {"anchor": "top-right", "pivot": 1, "size": 100}}}]},
      {"name": "Eye", "position": [3, 1, -10], "rotation": [5, 20, 30], "components": {"Camera": )" +
                         camera + "}}]}");
    const Canvas& canvas = scene.Child("Canvas").Get<Canvas>();
    const Object& box = scene.Child("Canvas/Box");
    const auto expectInCorner = [&] {
      // The box of 100 units covers 50 pixels, up against the top right corner.
      EXPECT_TRUE(IsRect(canvas.PixelBounds(box.Get<RectTransform>()).value(), {{310, 750}, {360, 800}}));
      // Local coordinates start at the pivot, here the top right corner: 10 pixels left and 30
      // down are (-20, -60) units.
      EXPECT_LT(glm::distance(canvas.PixelToLocal(box, {350, 770}).value(), Vec2(-20, -60)), 0.01f);
    };
    // Checked before any frame has run, so the canvas must take its size as it is made.
    EXPECT_EQ(canvas.Owner().Get<RectTransform>().Size(), Vec2(720, 1600));
    expectInCorner();
    scene.Child("Eye").SetPosition({-4, 2, 0});
    Frame();
    expectInCorner();
    scene.Child("Eye").Destroy();
    Frame();
    expectInCorner();
  }
}

TEST_F(CanvasTest, DrawsDepthFirstThroughGroupsMasksAndNestedCanvases) {
  Make(R"({"components": {"Canvas": {}}, "children": [
    {"name": "Window", "components": {"RectTransform": {"size": 200}, "ClipMask": {}, "CanvasGroup": {"alpha": 0.4},
                                      "Image": {"solid": true, "color": "#010000"}}, "children": [
      {"name": "Inner", "components": {"Canvas": {}, "RectTransform": {"at": 100, "size": 200}, "ClipMask": {},
                                       "CanvasGroup": {"alpha": 0.5}, "Image": {"solid": true, "color": "#020000"}}}]},
    {"name": "Faded", "components": {"CanvasGroup": {"alpha": 0}, "Image": {"solid": true}}},
    {"name": "NoSprite", "components": {"Image": {}}},
    {"name": "Bar", "components": {"Image": {"solid": true, "color": "#030000", "fillFrom": "right", "fillAmount": 0.25}}}]})");
  DrawList list;
  BuildFrame(list);

  // The red values 1, 2 and 3 serve as marks that tell which image a quad came from.
  std::vector<std::pair<int, int>> redAndAlpha;
  // An image is drawn here as one quad of four vertices, so the first of each four is enough.
  for (std::size_t index = 0; index < list.Vertices().size(); index += 4) {
    redAndAlpha.emplace_back(list.Vertices()[index].color[0], list.Vertices()[index].color[3]);
  }
  // Group alphas multiply: 0.4 of 255 is 102, and half of that is 51. The fully faded image and
  // the one without a sprite leave no vertices.
  ASSERT_EQ(redAndAlpha, (decltype(redAndAlpha){{1, 102}, {2, 51}, {3, 255}}));
  ASSERT_EQ(list.Batches().size(), 3u);
  // The window covers pixels (130, 350) to (230, 450) and the inner canvas (180, 400) to (280,
  // 500); what they share is the clip.
  EXPECT_TRUE(IsRect(list.Batches()[1].clip.value(), {{180, 400}, {230, 450}}));
  EXPECT_FALSE(list.Batches()[2].clip);
  // Vertex 8 begins the third quad. Filling the right quarter starts at 75% of the width, which is
  // 0.5 on a scale from -1 to 1.
  EXPECT_NEAR(list.Vertices()[8].position.x, 0.5f, 1e-4f);
}

TEST_F(CanvasTest, ListsTheOutermostInDrawingOrder) {
  Object& scene = Make(R"({"children": [
    {"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {"layers": [0]}}},
    {"name": "Overlay", "components": {"Canvas": {"sortingOrder": -5}}},
    {"name": "Panel", "components": {"Canvas": {}}},
    {"name": "Front", "components": {"Canvas": {"camera": "../Eye", "sortingOrder": 9}}},
    {"name": "Unseen", "layer": 3, "components": {"Canvas": {"mode": "world"}}},
    {"name": "Sign", "components": {"Canvas": {"mode": "world"}}}]})");
  // Once it has a canvas above it, the panel is no longer outermost and drops out of the list.
  scene.Child("Panel").SetParent(&scene.Child("Overlay"));
  std::vector<std::string> names;
  for (const Canvas* canvas : Canvas::Running()) names.push_back(canvas->Owner().Name());
  // World canvases come first, then those with a camera, then overlays, so -5 still follows 9. The
  // canvas on a layer the camera leaves out is not listed.
  EXPECT_EQ(names, (std::vector<std::string>{"Sign", "Front", "Overlay"}));
  EXPECT_TRUE(IsRect(test::WorldRect(scene.Child("Overlay/Panel")), {{0, 0}, {360, 800}}));
}

}  // namespace
}  // namespace engine
