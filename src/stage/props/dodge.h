#pragma once

#include "services/Engine.h"

// An attack that fails the song a moment after it is shown, unless it is dodged with its button.
class dodge : public Component {
 public:
  static void Describe(Schema<dodge>& schema);

  void OnClickBtn();
  // Dismisses the warning, once it has been up for long enough.
  void warning();

 private:
  void OnEnable() override;
  void Update() override;
  void Strike();

  Handle<Object> bfobj, otobj;  // The player and the attacker.
  bool iswarning = false;
  float times = 0;
  bool istouch = false;
  bool isclick = false;
};
