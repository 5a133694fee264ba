/*
 * Builds a small scrolling column in a test world and checks how its items look at a distance from
 * the marker, and where it comes to rest when let go. Make fills the wanted effect into the view's
 * text and returns the scroll view. The tests then call the proxy's handlers directly in place of
 * real touches, and run frames to let a glide happen.
 */
#include <gtest/gtest.h>

#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menus/freeplay/ScrollRectCenter.h"
#include "support/TestWorld.h"

namespace {

// A column of three items a hundred units apart, the first on the marker.
constexpr std::string_view kView = R"({"components": {"Canvas": {}}, "children": [
  {"name": "View", "components": {
      "RectTransform": {"size": [300, 600]},
      "ScrollRectCenter": {"content": "Content", "horizontal": false, "vertical": true},
      "ScrollRectCenterProxy": {"centerTransform": "Marker", "impactTYpe": "%TYPE%"}},
    "children": [
      {"name": "Marker", "components": {"RectTransform": {"size": [10, 10]}}},
      {"name": "Content", "components": {"RectTransform": {"size": [300, 300]}}, "children": [
        {"name": "A", "components": {"RectTransform": {"at": [40, 0], "size": [100, 100]}}},
        {"name": "B", "components": {"RectTransform": {"at": [40, -100], "size": [100, 100]}}},
        {"name": "C", "components": {"RectTransform": {"at": [40, -200], "size": [100, 100]}}}]}]}]})";

struct CentringScroll : testing::Test {
  // The view names these components by text, so they have to be registered before Make builds it.
  CentringScroll() { Service<Registry>().Add<ScrollRectCenter, ScrollRectCenterProxy>(); }

  Object& Make(std::string type) {
    // A copy, since the template is constant. The 6 is the length of the placeholder.
    std::string view(kView);
    view.replace(view.find("%TYPE%"), 6, type);
    Object& root = game.Make(view);
    game.Frame();
    return root.Child("View");
  }

  test::TestWorld game;
};

TEST_F(CentringScroll, ItemsShrinkAndFadeWithTheirDistanceFromTheMarker) {
  struct Case {
    std::string type;
    std::array<float, 3> scales, alphas;
  };
  // The items are 0, 100 and 200 units from the marker, and the affected value falls evenly with
  // that: 1, 0.5 and 0. The value that a type does not affect stays 1.
  const Case cases[] = {{"Both", {1, 0.5f, 0}, {1, 0.5f, 0}},
                        {"Scale", {1, 0.5f, 0}, {1, 1, 1}},
                        {"Alpha", {1, 1, 1}, {1, 0.5f, 0}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.type);
    Object& view = Make(each.type);
    view.Get<ScrollRectCenterProxy>().OnUpdateItem();
    const Object& content = view.Child("Content");
    for (int item = 0; item < 3; ++item) {
      const Object& shown = content.Child(item);
      EXPECT_NEAR(shown.LocalScale().x, each.scales[item], 1e-3) << item;
      // An item without a CanvasGroup is drawn in full and counts as 1.
      const CanvasGroup* group = shown.Find<CanvasGroup>();
      EXPECT_NEAR(group ? group->Alpha() : 1, each.alphas[item], 1e-3) << item;
    }
    // Removes the whole view, root included, before the next case builds its own.
    view.Parent()->Destroy();
  }
}

TEST_F(CentringScroll, ALetGoGlidesToTheNearestItemInRealTimeAndAlongItsAxisOnly) {
  Object& view = Make("Both");
  auto& proxy = view.Get<ScrollRectCenterProxy>();
  std::vector<int> centred;
  proxy.onCenterItem = [&](int index) { centred.push_back(index); };
  Object& content = view.Child("Content");

  // Between the second item and the third, nearer the third.
  content.SetLocalPosition({0, 160, 0});
  // At 160 the items lie at 160, 60 and -40, so the third is 40 from the marker and the second 60.
  proxy.OnDrag({});
  game.Run(0.5);
  EXPECT_EQ(content.LocalPosition().y, 160) << "no glide while a finger is on it";

  proxy.OnEndDrag({});
  // The choice is reported at the release itself, before any frame has run, and just once.
  EXPECT_EQ(centred, std::vector<int>{2});
  // With game time stopped, the glide can only get on by real time.
  Time::SetScale(0);
  game.Run(1);
  EXPECT_NEAR(content.LocalPosition().y, 200, 1);
  // The items stand 40 to the side of the marker, and a glide along both axes would have shifted
  // the content by that.
  EXPECT_EQ(content.LocalPosition().x, 0);
  EXPECT_NEAR(content.Child(2).LocalScale().x, 1, 0.02);
}

}  // namespace
