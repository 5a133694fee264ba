/*
 * Takes both values once, so a later change of the screen or of the camera's size does not reach
 * them.
 */
#include "foundation/screen/CameraSetting.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"

void CameraSetting::Awake() {
  const float aspect = Service<Screen>().Aspect();
  CameraMult = aspect / (9.f / 16);
  CameraWidth = aspect * 2 * Owner().Get<Camera>().orthographicSize;
}
