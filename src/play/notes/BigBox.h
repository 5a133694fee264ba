#pragma once

#include "services/Engine.h"

// The container that carries the notes down the screen. It also turns the stage camera in bars without notes.
class BigBox : public Component {
 public:
  // The player's calibration, in milliseconds.
  static inline float CaliBrateValue = 0;
  // It may scroll.
  static inline bool ISMOVE = false;

 private:
  void Awake() override;
  void OnEnable() override { ISMOVE = false; }
  void OnDisable() override;
  void Update() override;

  void Move();
  void GameCamera();

  // The last turn was to the opponent.
  static inline bool IsOpenCamera = false;
  int curbpm = -1;  // The bar of the last turn.
  float top_ = 0;   // Its height when the song begins.
};
