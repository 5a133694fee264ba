#pragma once

#include "foundation/ui/UIBase.h"

// The seven-day check-in: a row for each day's song, and the time until the next day.
class CheckInPanel : public UIBase {
 public:
  static void Describe(Schema<CheckInPanel>& schema);

  void clossbtn();
  // The countdown shows once today's song has been claimed.
  void showTimeTxt();

 private:
  void Awake() override;
  void Start() override { showTimeTxt(); }
  void Update() override;

  Handle<Label> Timetext;
};
