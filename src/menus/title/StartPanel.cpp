/*
 * Extends BarPanel for the start screen: enabling it counts a check-in day when the date has
 * changed, and LoginMainPanel goes on to the menu once the wait for the start ad ends.
 */
#include "menus/title/StartPanel.h"

#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "engine/scene/Schema.h"
#include "foundation/records/SaveData.h"
#include "play/flow/PlayController.h"
#include "services/network/NetworkTool.h"

namespace {

constexpr float kStartAdShare = 0.8f;

}  // namespace

void StartPanel::Describe(Schema<StartPanel>& schema) { schema.Inherit<BarPanel>(); }

void StartPanel::OnEnable() {
  BarPanel::OnEnable();
  StartRoutine(NetworkTool::GetNetDateTime([known = SaveData::Instance().StartGameTime](DateTime now) {
    // Compares dates, not elapsed time: 23:59 followed by 00:01 counts as a new day.
    if (now.Date() == known.Date()) return;
    SaveData::Instance().StartGameTime = now;
    AddCheckInOnlineDay();
  }));
}

void StartPanel::AddCheckInOnlineDay() { PlayController::AddCheckInOnlineDay(); }

void StartPanel::LoginMainPanel() {
  WaitForStartAd(kStartAdShare, [this](bool ready) {
    // A song that was started meanwhile has taken the screen.
    if (!Owner().IsActive()) return;
    // Without an ad manager only the banner request is skipped; the menu still opens.
    if (auto* admob = BrelvanTools::AdmobManager::GetInstance()) admob->DelayRequestBanner(ready ? 1 : 3);
    UIManager::Instance().ShowPanel(UIType::MENU, false);
    UIManager::Instance().HidePanel(UIType::START, false);
  });
}
