#pragma once

// The START panel, as start-up needs it.
class Splash {
 public:
  // Runs its bar, then gives way to the title menu.
  virtual void RunSplash() = 0;

 protected:
  ~Splash() = default;
};
