#include "menus/title/StartPanel.h"

#include "engine/scene/Schema.h"
#include "foundation/records/SaveData.h"
#include "menus/ports/StartAd.h"
#include "play/flow/PlayController.h"
#include "services/network/NetworkTool.h"

namespace {

constexpr float kStartAdShare = 0.8f;

}  // namespace

void StartPanel::Describe(Schema<StartPanel>& schema) { schema.Inherit<BarPanel>(); }

void StartPanel::OnEnable() {
  BarPanel::OnEnable();
  StartRoutine(NetworkTool::GetNetDateTime([known = SaveData::Instance().StartGameTime](DateTime now) {
    if (now.Date() == known.Date()) return;
    SaveData::Instance().StartGameTime = now;
    PlayController::AddCheckInOnlineDay();
  }));
}

void StartPanel::LoginMainPanel() {
  WaitForStartAd(kStartAdShare, [this](bool ready) {
    // A song that was started meanwhile has taken the screen.
    if (!Owner().IsActive()) return;
    if (auto* ad = World::FindService<StartAd>()) ad->RequestBannerAfter(ready ? 1 : 3);
    UIManager::Instance().ShowPanel(UIType::MENU, false);
    UIManager::Instance().HidePanel(UIType::START, false);
  });
}
