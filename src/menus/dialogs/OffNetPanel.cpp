/*
 * Registers the confirm handler, which takes the notice down through UIManager and plays the
 * cancel sound.
 */
#include "menus/dialogs/OffNetPanel.h"

#include "engine/scene/Schema.h"
#include "menus/PanelCalls.h"

void OffNetPanel::Describe(Schema<OffNetPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Handler("OKtbn", &OffNetPanel::OKtbn);
}

void OffNetPanel::OKtbn() {
  UIManager::Instance().HidePanel(UIType::OFFNET, true);
  PlayInterfaceSound(MusicName::cancelMenu);
}
