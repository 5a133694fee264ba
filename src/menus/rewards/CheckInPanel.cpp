/*
 * Shows the time to the next check-in day. The label's visibility is decided at start and again at
 * each DataRefresh, from whether today's song is claimed, while its text is rewritten every frame
 * as long as PlayController keeps ContinTime set.
 */
#include "menus/rewards/CheckInPanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "menus/rewards/CheckInRules.h"
#include "play/flow/PlayController.h"

void CheckInPanel::Describe(Schema<CheckInPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("Timetext", &CheckInPanel::Timetext);
  schema.Handler("clossbtn", &CheckInPanel::clossbtn);
}

void CheckInPanel::Awake() {
  EventManager<DataEvent>::AddListener(DataEvent::DataRefresh, this, [this] { showTimeTxt(); });
}

void CheckInPanel::showTimeTxt() {
  // Switches the label's own object rather than the panel, so the close button stays usable.
  Timetext->Owner().SetActive(PlayController::IsCheckInClaimed(SaveData::Instance().CheckInOnlineday));
}

// The game scene counts down to midnight; this only shows its count.
void CheckInPanel::Update() {
  if (PlayController::ContinTime) Timetext->SetText(CheckInCountdownText(PlayController::RestInTime));
}

void CheckInPanel::clossbtn() { UIManager::Instance().HidePanel(UIType::CHECKIN, true); }
