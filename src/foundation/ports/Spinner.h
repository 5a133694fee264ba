#pragma once

// The role of the LOADINGPANEL panel: it turns until it is hidden or its time is up.
class Spinner {
 public:
  virtual void ReshUITimeOut(int seconds) = 0;

 protected:
  ~Spinner() = default;
};
