#include "menus/skins/SkinPanel.h"

#include "engine/scene/Schema.h"
#include "menus/PanelCalls.h"
#include "menus/skins/skinexplain.h"

void SkinPanel::Describe(Schema<SkinPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Handler("oncloss", &SkinPanel::oncloss);
}

void SkinPanel::oncloss() { UIManager::Instance().HidePanel(UIType::SKIN, false); }

// The rows colour themselves as they are enabled, before the detail bar is, so the unlocks are reckoned
// first.
void SkinPanel::OnEnable() { skinexplain::ReshSkinPro(); }

void SkinPanel::OnDisable() { PlayInterfaceSound(MusicName::cancelMenu); }
