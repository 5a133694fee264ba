#pragma once

#include "services/Engine.h"

// Opens the first panels of a run, and those that a song asks for. It starts after LoadScene.
class ShowPanel : public Component {
 public:
  // A week, or a chapter, goes on with the song that has become the current one.
  void ShowGameOverUI();
  void ShowOtherGameOverUI() { ShowGameOverUI(); }
  void ShowReviveUI();

 private:
  void Awake() override;
  void Start() override;
};
