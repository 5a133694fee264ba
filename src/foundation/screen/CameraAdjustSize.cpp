/*
 * Turns the screen's width over height into an orthographic size through a small table, once on
 * waking and again whenever Init is called.
 */
#include "foundation/screen/CameraAdjustSize.h"

#include <cmath>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "platform/Device.h"

namespace {

constexpr int kQualityLevel = 5;

struct KnownShape {
  long hundredths;  // Of width over height.
  float size;
};

constexpr KnownShape kKnownShapes[] = {{125, 5.46f}, {133, 4.98f}, {150, 4.4f},  {160, 4.14f},
                                       {167, 3.84f}, {178, 3.6f},  {200, 3.63f}, {207, 3.62f}};

// A shape must equal a table entry after rounding: 1920 by 1080 gives 177.8, so 178 and a size of
// 3.6, while 2400 by 1080 gives 222, which is not listed and takes 3.66.
float SizeFor(Vec2 screen) {
  // Halves round to even.
  const long hundredths = std::lrint(100.0 * screen.x / screen.y);
  for (const KnownShape& shape : kKnownShapes) {
    if (shape.hundredths == hundredths) return shape.size;
  }
  return hundredths > 210 ? 3.66f : 3.6f;
}

}  // namespace

void CameraAdjustSize::Init() { Owner().Get<Camera>().orthographicSize = SizeFor(Service<Screen>().size); }

void CameraAdjustSize::Awake() {
  Owner().KeepAcrossScenes();
  Init();
  Service<platform::Device>().SetQualityLevel(kQualityLevel);
}
