#pragma once

// The player's account with the games service. The application provides it as a service.
class Account {
 public:
  virtual ~Account() = default;

  virtual bool IsSignedIn() const = 0;
};
