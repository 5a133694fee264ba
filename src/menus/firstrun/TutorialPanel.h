#pragma once

#include "foundation/ui/UIBase.h"

// Waits for a tap, after the guide, before the first run's tutorial begins.
class TutorialPanel : public UIBase {
 public:
  static void Describe(Schema<TutorialPanel>& schema);

  void OnclickPanel();

 private:
  void OnEnable() override;

  Handle<Object> taptext;
  bool istouch = false;
};
