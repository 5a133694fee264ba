#pragma once

#include <string>

// Where the panels report what the player does. The application provides it as a service.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Send(const std::string& eventName, const std::string& label, const std::string& value) = 0;
};
