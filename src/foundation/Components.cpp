/*
 * Hands the component types of this layer to the engine's registry in one call, grouped into
 * interface, sound and scene loading, and screen.
 */
#include "foundation/Components.h"

#include "engine/scene/Registry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/screen/AddMainCamera.h"
#include "foundation/screen/CameraAdjustSize.h"
#include "foundation/screen/CameraSetting.h"
#include "foundation/screen/CheckPermissionScript.h"
#include "foundation/screen/MainCamera.h"
#include "foundation/screen/ShowFPS.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIScroll.h"

void RegisterFoundationComponents(engine::Registry& registry) {
  // UIManager and UIScrollItem have no include of their own here, so the headers above must
  // declare them.
  registry.Add<UIManager, UIBase, UIScroll, UIScrollItem>();
  registry.Add<AudioManager, LoadScene>();
  registry.Add<AddMainCamera, CameraAdjustSize, CameraSetting, CheckPermissionScript, MainCamera, ShowFPS>();
}
