/*
 * Shows a short message that takes itself down. RefreshUI restarts the countdown and lets touches
 * through, SetText supplies the message and its seconds, and Update counts them down to Hide.
 */
#include "menus/dialogs/TipPanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

void TipPanel::Describe(Schema<TipPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("tipText", &TipPanel::tipText);
  schema.Field("canvas", &TipPanel::canvas);
  schema.Field("touchbg", &TipPanel::touchbg);
}

void TipPanel::RefreshUI() {
  isHide = false;
  BlockTouches(false);
}

void TipPanel::SetText(const std::string& contentStr, float time) {
  timeHide = time;
  SetTextSize(tipText, contentStr);
}

void TipPanel::SetTextSize(Handle<Label> targetText, const std::string& contentStr) {
  // Without a label or `bgform` the message is dropped, though the time already set still runs.
  if (targetText && bgform) targetText->SetText(contentStr);
}

void TipPanel::Hide() {
  // Set first, so that Update stops counting and does not hide the panel twice.
  isHide = true;
  UIManager::Instance().HidePanel(UIType::TIP, true);
}

Routine TipPanel::DelayHide(float time) {
  co_await Seconds(time);
  Hide();
}

void TipPanel::Update() {
  if (isHide) return;
  timeHide -= Time::Delta();
  if (timeHide <= 0) Hide();
}

void TipPanel::BlockTouches(bool block) {
  canvas->blocksPointers = block;
  touchbg->SetActive(block);
}
