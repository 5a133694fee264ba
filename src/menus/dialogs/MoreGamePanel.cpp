/*
 * Hides the page through UIManager when the template's close control calls the one handler
 * registered here.
 */
#include "menus/dialogs/MoreGamePanel.h"

#include "engine/scene/Schema.h"

void MoreGamePanel::Describe(Schema<MoreGamePanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Handler("onCloseBtn", &MoreGamePanel::onCloseBtn);
}

void MoreGamePanel::onCloseBtn() { UIManager::Instance().HidePanel(UIType::MOREGAME, true); }
