/*
 * Accepts one tap, from two seconds after it is enabled, then posts LoginNote and destroys the
 * panel.
 */
#include "menus/firstrun/TutorialPanel.h"

#include "engine/scene/Schema.h"
#include "play/flow/SongEvents.h"

void TutorialPanel::Describe(Schema<TutorialPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("taptext", &TutorialPanel::taptext);
  schema.Handler("OnclickPanel", &TutorialPanel::OnclickPanel);
}

void TutorialPanel::OnEnable() {
  After(2, [this] {
    istouch = true;
    taptext->SetActive(true);
  });
}

void TutorialPanel::OnclickPanel() {
  // The exchange clears the flag as it reads it, so a second tap posts nothing.
  if (!std::exchange(istouch, false)) return;
  SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
  UIManager::Instance().DestroyPanel(UIType::TutorialPanel);
}
