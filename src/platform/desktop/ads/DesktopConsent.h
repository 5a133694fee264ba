#pragma once

#include <atomic>
#include <filesystem>

#include "platform/Settings.h"
#include "platform/ads/MobileAds.h"

namespace platform {

class SdkThread;

// The consent service on a desktop. The setting `adConsent` decides whether ads are allowed, refused, asked
// for with a sample form, or whether the update fails. The player's answer is kept in the data folder, so a
// later run knows it before its update, as a phone does.
class DesktopConsent : public ConsentInformation {
 public:
  // Both must outlive it.
  DesktopConsent(const Settings& settings, SdkThread& thread);

  void Update(bool underAgeOfConsent, std::function<void(std::optional<AdError>)> done) override;
  void LoadAndShowFormIfRequired(std::function<void(std::optional<AdError>)> dismissed) override;
  bool CanRequestAds() const override { return canRequestAds_; }

 private:
  enum class Answer { None, Granted, Refused };

  Answer Remembered() const;
  void Remember(Answer answer);
  void AskPlayer(std::function<void(std::optional<AdError>)> dismissed);

  const Settings& settings_;
  SdkThread& thread_;
  std::filesystem::path file_;
  std::atomic<bool> canRequestAds_;
  std::atomic<bool> updated_ = false;
  std::atomic<bool> formRequired_ = false;
};

}  // namespace platform
