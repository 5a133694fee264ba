/*
 * Builds cameras and a canvas from JSON or by hand in a test world, lets game time run, and checks
 * camera sizes, the black fade and the frame rate overlay. What is visible is judged by the
 * vertices that a freshly built frame puts into the draw list.
 */
#include "engine/host/Screen.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "foundation/Components.h"
#include "foundation/screen/CameraSetting.h"
#include "foundation/screen/MainCamera.h"
#include "foundation/screen/ShowFPS.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/TestWorld.h"

namespace {

class ScreenTest : public testing::Test, public test::TestWorld {
 protected:
  using TestWorld::Run;

  ScreenTest() {
    // Make finds components by name, so they have to be registered before a test calls it.
    RegisterFoundationComponents(Service<Registry>());
    world.Provide<platform::Device>(std::make_shared<platform::DesktopDevice>(Service<platform::Settings>()));
  }

  // The result looks into the shared list, so it should be read before the next call rebuilds that
  // list.
  std::span<const DrawList::Vertex> Draw() {
    BuildFrame(list);
    return list.Vertices();
  }

  DrawList list;
};

TEST_F(ScreenTest, TheCameraIsSizedByTheScreensShape) {
  for (auto [screen, size] : {std::pair{Vec2(1920, 1080), 3.6f},
                              {{2340, 1080}, 3.66f},
                              {{2100, 1000}, 3.6f},
                              {{1280, 1024}, 5.46f},
                              {{1024, 768}, 4.98f},
                              {{720, 1280}, 3.6f}}) {
    Service<Screen>().size = screen;
    Object& camera = Make(R"({"components": {"Camera": {}, "CameraAdjustSize": {}, "CameraSetting": {}}})");
    EXPECT_EQ(camera.Get<Camera>().orthographicSize, size) << screen.x;
  }
  // These statics keep the values of the last screen, 720 by 1280: a height of 2 * 3.6 = 7.2 times
  // 720 / 1280 gives a width of 4.05.
  EXPECT_FLOAT_EQ(CameraSetting::CameraMult, 1);
  EXPECT_FLOAT_EQ(CameraSetting::CameraWidth, 4.05f);
  EXPECT_EQ(Service<platform::Device>().QualityLevel(), 5);
}

TEST_F(ScreenTest, TheFadeClearsInASecondOfGameTime) {
  Make(R"({"components": {"Camera": {}, "MainCamera": {}}})");
  EXPECT_TRUE(Draw().empty());
  // With game time stopped, two seconds of frames leave the black at its full 255.
  Time::SetScale(0);
  MainCamera::_instance->ShaderBlack();
  Run(2);
  ASSERT_EQ(Draw().size(), 4);
  EXPECT_EQ(Draw()[0].color[3], 255);
  Time::SetScale(1);
  Run(0.5);
  // Half of the second has passed, so about half of 255 is left, with some room for whole frames.
  EXPECT_NEAR(Draw()[0].color[3], 128, 3);
  Run(0.52);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(ScreenTest, ACanvasFindsTheInterfaceCameraAndTheOverlaySetsTheFrameRate) {
  Object& camera = Object::Create("UICamera");
  camera.Add<Camera>();
  camera.Add<ShowFPS>();
  Object& canvas = Make(R"({"components": {"Canvas": {}, "AddMainCamera": {}}})");
  Frame();
  EXPECT_EQ(canvas.Get<Canvas>().Viewer(), &camera.Get<Camera>());
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_FALSE(Draw().empty());
}

}  // namespace
