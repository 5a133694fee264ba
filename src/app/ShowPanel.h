#pragma once

#include "services/Engine.h"

// Opens the first panels of a run, and those that a song asks for. It starts after LoadScene.
class ShowPanel : public Component {
 public:
  void ShowReviveUI();

 private:
  void Awake() override;
  void Start() override;
};
