#pragma once

#include "foundation/ports/Splash.h"
#include "menus/loading/BarPanel.h"

// The splash of every run but the first. It gives the start ad time to load, and notices a new day.
class StartPanel : public BarPanel, public Splash {
 public:
  static void Describe(Schema<StartPanel>& schema);

  // Runs the bar, then opens the title menu.
  void LoginMainPanel();
  // Moves the check-in on by a day once today's song has been claimed; the game scene keeps the same rule.
  static void AddCheckInOnlineDay();

 private:
  void OnEnable() override;
  void RunSplash() override { LoginMainPanel(); }
};
