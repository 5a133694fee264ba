#pragma once

namespace platform {

enum class Network { None, CarrierData, Local };

// What the game asks of the device that it runs on. A service.
class Device {
 public:
  virtual ~Device() = default;

  virtual bool IsPhone() const = 0;
  // The kind of network that the device is connected to, which says nothing of the internet beyond it.
  virtual Network Reachability() const = 0;
  // Switches the screen's sleep timeout off, or back to the system's own.
  virtual void SetNeverSleep(bool never) = 0;

  virtual int QualityLevel() const = 0;
  virtual void SetQualityLevel(int level) = 0;
};

}  // namespace platform
