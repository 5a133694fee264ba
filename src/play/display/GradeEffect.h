#pragma once

#include "services/Engine.h"

// A judgement pop-up, or the tutorial's error mark: it rises, fades and returns to its pool.
class GradeEffect : public Component {
 public:
  static void Describe(Schema<GradeEffect>& schema);

 private:
  void OnEnable() override;

  Handle<Image> blackScreen;  // The word.
  // Its own image, behind the word: in a long combo, and otherwise.
  Ref<Sprite> YellowImg;
  Ref<Sprite> WhileImg;
  bool Iserror = false;
};
