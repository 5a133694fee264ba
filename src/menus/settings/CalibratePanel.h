#pragma once

#include "foundation/ui/UIBase.h"

// The timing calibration: the player taps along with a falling line and a looping tick, and sets the offset
// that the judgement adds to every note's time.
class CalibratePanel : public UIBase {
 public:
  static void Describe(Schema<CalibratePanel>& schema);

  void onChangeDown(bool isAdd);
  void onChangeUp();
  void onChangeLongTouch(bool isAdd);
  void onTouchArea();
  void onResetBtn();
  void onClose();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Fall();
  void EndFall();
  // One step from a press, animated over half a second from the value it had.
  void StepOnce(bool isAdd, bool moveBar);
  void ShowValue(int value) const;
  void PlaceBar(int value) const;

  Handle<Label> valueTxt;
  Handle<RectTransform> bar;
  Handle<RectTransform> line1RcTrans;
  Handle<Image> lineImg;
  Handle<RectTransform> greenLineRcTrans;
  Handle<CanvasGroup> greenLineGroup;

  bool isLongTouch = false;
  bool isTouchDown = false;
  bool isValueAdd = false;
  int dropTimes = 0;
  Tween fall_;
  Tween green_;
};
