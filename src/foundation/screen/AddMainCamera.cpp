/*
 * Looks the camera's object up by name and throws if no active one is found, before the canvas is
 * touched.
 */
#include "foundation/screen/AddMainCamera.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void AddMainCamera::Start() {
  const Object* camera = Object::FindActive("UICamera");
  if (!camera) throw Error("there is no \"UICamera\"");
  Owner().Get<Canvas>().SetCamera(camera->Get<Camera>());
}
