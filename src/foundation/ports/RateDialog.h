#pragma once

// The role of the RATE panel, which is also the exit dialog.
class RateDialog {
 public:
  virtual void SetIsExit(bool isExit) = 0;

 protected:
  ~RateDialog() = default;
};
