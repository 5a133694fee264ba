#pragma once

// The device's app store. The application provides it as a service.
class Store {
 public:
  virtual ~Store() = default;

  virtual void OpenOwnPage() = 0;
};
