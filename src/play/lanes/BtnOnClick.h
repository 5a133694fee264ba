#pragma once

#include "services/Engine.h"

// What the four lane buttons call.
class BtnOnClick : public Component {
 public:
  static inline Handle<BtnOnClick> instance;

  static void Describe(Schema<BtnOnClick>& schema);

  void Click_Down(int lane);
  void Click_Up(int lane);

 private:
  void Awake() override { instance = this; }
};
