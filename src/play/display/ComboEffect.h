#pragma once

#include <array>

#include "services/Engine.h"

// The combo pop-up.
class ComboEffect : public Component {
 public:
  static void Describe(Schema<ComboEffect>& schema);

  // Shows the last three digits of the count, then rises, fades and returns to its pool.
  void resplace(int combo);

 private:
  void OnEnable() override;

  std::array<Ref<Sprite>, 10> num;
  // Ones, tens and hundreds.
  Handle<Image> Num_0;
  Handle<Image> Num_1;
  Handle<Image> Num_2;
};
