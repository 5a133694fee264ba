/*
 * Answers with a snapshot of the game: scene, open panels, song, clock, counts and errors. Each
 * source that may not exist yet, such as the canvas, the display or the sound manager, has a
 * fallback, so the command can be used at any point of a run.
 */
#include "drive/Commands.h"
#include "engine/scene/Scenes.h"
#include "foundation/records/GameManager.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/ui/UIBase.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SoundManager.h"

namespace drive {
namespace {

// From the bottom up.
Json::Array Panels(const Driver& driver) {
  Json::Array names;
  const Object* root = driver.Find("UICanvas");
  // Without a canvas the list is empty, not an error.
  if (!root) return names;
  for (const Object* child : root->Children()) {
    const auto* panel = child->Find<UIBase>();
    if (panel && child->IsActive())
      names.emplace_back(UIManager::UInames[static_cast<int>(panel->PanelType)]);
  }
  return names;
}

// Outside a song they are all 0.
void AddCounts(Json& answer) {
  const GameDataUI* display = GameDataUI::instance.Get();
  // Copies the display's counts or takes a fresh Tally, so the lines below need no null check.
  const Tally tally = display ? Tally(*display) : Tally();
  answer.Set("score", tally.Score_Sum);
  // Combo_num and NowHp_Value are static and do not depend on a display, so its absence is tested
  // here to give 0.
  answer.Set("combo", display ? GameDataUI::Combo_num : 0);
  answer.Set("health", display ? GameDataUI::NowHp_Value : 0.f);
  answer.Set("perfect", tally.Perfects());
  answer.Set("cool", tally.Good_num);
  answer.Set("miss", tally.Bad_num);
  answer.Set("ghost", tally.Shit_num);
}

void Status(Driver& driver, Arguments&, Json& answer) {
  const int scene = Service<Scenes>().ActiveIndex();
  answer.Set("scene", scene);
  answer.Set("panels", Panels(driver));
  // Null in any scene but the game scene.
  answer.Set("song", scene == LoadScene::kGameScene ? Json(GameManager::Song().SongID) : Json());
  answer.Set("clock", SoundManager::instance ? SoundManager::Clock() : 0.0);
  AddCounts(answer);
  answer.Set("errors", World::Current().Failures());
  answer.Set("picturesPending", World::Current().PicturesPending());
}

const Commands kCommands{{"status", "", Status}};

}  // namespace
}  // namespace drive
