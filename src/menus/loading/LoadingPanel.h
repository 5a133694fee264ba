#pragma once

#include "foundation/ports/Spinner.h"
#include "foundation/ui/UIBase.h"

// Turns while the game waits for a network service, and hides itself when its time is up.
class LoadingPanel : public UIBase, public Spinner {
 public:
  static void Describe(Schema<LoadingPanel>& schema);

  void ReshUITimeOut(int timeout) override { TimeOut = static_cast<float>(timeout); }
  // The reconnecting text, with its counting dots.
  void StartAnimation();
  void StopAnimation();

 private:
  static constexpr float kDefaultTimeOut = 3;
  static constexpr float rotationSpeed = 360;
  static constexpr std::string_view baseText = "Reconnecting";

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { StopAnimation(); }

  Routine CountDots();

  Handle<Image> loadIcon;
  Handle<Label> reconnectingText;
  float TimeOut = kDefaultTimeOut;
  float Start_Time = 0;  // The seconds it has been shown.
  bool isAnimating = false;
  RoutineId dots_;
  float angle_ = 0;
};
