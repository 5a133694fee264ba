#pragma once

#include "foundation/ports/Toast.h"
#include "foundation/ui/UIBase.h"

// The toast: one line that hides itself after some seconds of game time.
class TipPanel : public UIBase, public Toast {
 public:
  static void Describe(Schema<TipPanel>& schema);

  void RefreshUI() override;
  void SetText(const std::string& contentStr, float time) override;
  void showTouchBg() override { BlockTouches(true); }
  void SetTextSize(Handle<Label> targetText, const std::string& contentStr);
  void Hide();
  Routine DelayHide(float time);

 private:
  void OnEnable() override { Owner().MakeLastSibling(); }
  void Update() override;

  void BlockTouches(bool block);

  Handle<Label> tipText;
  Handle<CanvasGroup> canvas;
  Handle<Object> touchbg;
  float timeHide = 1.5f;
  bool isHide = false;
};
