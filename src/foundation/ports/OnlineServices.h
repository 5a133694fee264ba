#pragma once

// What start-up and the moves between scenes set going on higher floors. The application provides it as a
// service.
class OnlineServices {
 public:
  virtual ~OnlineServices() = default;

  // Signs in to the games service without a prompt, then restores the cloud copy.
  virtual void SignInQuietly() = 0;
  // Called every frame.
  virtual void DeliverDownloads() = 0;
  virtual void ShowBanner() = 0;
};
