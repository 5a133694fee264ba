#pragma once

#include "foundation/ui/UIBase.h"

// What the splash and the loading screen share: a progress bar with its label and marker.
class BarPanel : public UIBase {
 public:
  static void Describe(Schema<BarPanel>& schema);

  Handle<Image> bar;
  Handle<Label> txt;
  float initAmount = 0;
  Handle<Object> backObj;
  // Rides on the filled edge of the bar.
  Handle<RectTransform> Planeobj;

 protected:
  void OnEnable() override;

  void ShowShare(float share);
  // Creeps towards `share` until the start ad is ready or the time is up, then fills the bar.
  void WaitForStartAd(float share, std::function<void(bool ready)> then);
  // Stops the bar and the label where they are.
  void StopBar();

 private:
  void Update() override;
  void OnDisable() override;
};
