#pragma once

#include <string>

// The role of the TIP panel: a short message that hides itself.
class Toast {
 public:
  virtual void SetText(const std::string& text, float seconds) = 0;
  // Blocks touches behind it until it is shown again.
  virtual void showTouchBg() = 0;

 protected:
  ~Toast() = default;
};
