#pragma once

// The ads that a run begins with, as the screens that wait for them need it. The application provides it as a
// service.
class StartAd {
 public:
  virtual ~StartAd() = default;

  virtual bool IsReady() const = 0;
  virtual void RequestBannerAfter(float seconds) = 0;
};
