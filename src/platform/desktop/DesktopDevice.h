#pragma once

#include "platform/Device.h"
#include "platform/Settings.h"

namespace platform {

// A desktop that passes for a phone, unless it is set up for a developer.
class DesktopDevice : public Device {
 public:
  // `settings` must outlive it.
  explicit DesktopDevice(const Settings& settings) : settings_(settings) {}

  bool IsPhone() const override { return !settings_.developer; }
  // Servers on this machine can always be reached; others while an interface is up.
  Network Reachability() const override;
  void SetNeverSleep(bool never) override;

  // A desktop draws every level alike.
  int QualityLevel() const override { return qualityLevel_; }
  void SetQualityLevel(int level) override { qualityLevel_ = level; }

 private:
  const Settings& settings_;
  int qualityLevel_ = 0;
};

}  // namespace platform
