#include "drive/Commands.h"
#include "engine/scene/Scenes.h"
#include "foundation/records/GameManager.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/ui/UIBase.h"
#include "play/flow/SoundManager.h"

namespace drive {
namespace {

// From the bottom up.
Json::Array Panels(const Driver& driver) {
  Json::Array names;
  const Object* root = driver.Find("UICanvas");
  if (!root) return names;
  for (const Object* child : root->Children()) {
    const auto* panel = child->Find<UIBase>();
    if (panel && child->IsActive()) names.emplace_back(UIManager::UInames[static_cast<int>(panel->PanelType)]);
  }
  return names;
}

void Status(Driver& driver, Arguments&, Json& answer) {
  const int scene = Service<Scenes>().ActiveIndex();
  answer.Set("scene", scene);
  answer.Set("panels", Panels(driver));
  answer.Set("song", scene == LoadScene::kGameScene ? Json(GameManager::Song().SongID) : Json());
  answer.Set("clock", SoundManager::instance ? SoundManager::Clock() : 0.0);
  answer.Set("errors", World::Current().Failures());
}

const Commands kCommands{{"status", "", Status}};

}  // namespace
}  // namespace drive
