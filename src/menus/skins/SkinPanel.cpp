#include "menus/skins/SkinPanel.h"

#include "engine/scene/Schema.h"
#include "menus/PanelCalls.h"

void SkinPanel::Describe(Schema<SkinPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Handler("oncloss", &SkinPanel::oncloss);
}

void SkinPanel::oncloss() { UIManager::Instance().HidePanel(UIType::SKIN, false); }

void SkinPanel::OnDisable() { PlayInterfaceSound(MusicName::cancelMenu); }
