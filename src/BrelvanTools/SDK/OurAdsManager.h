#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/Engine.h"

namespace BrelvanTools {

class AdsPanel;

// Shows the maker's own video ads in its panel, within daily limits that are kept in the preferences. Its
// object lasts across scenes.
class OurAdsManager : public Component {
 public:
  static void Describe(Schema<OurAdsManager>& schema);

  // Made, with its panel, when there is none.
  static OurAdsManager& Instance();

  // Refuses, through `callback`, while the last showing was under 2 minutes ago or three have been watched
  // today.
  void ShowRewardedAd(std::function<void(bool)> callback);
  // Shows nothing, and answers false.
  void ShowInterstitial(std::function<void(bool)> callback);
  bool IsAdShowing() const;

  // The local time as the number yyyyMMddHHmm.
  static std::int64_t GetCurrentTime();
  void UpdateDailyWatchOurAdsCount();
  void UpdateDailyInterstitialOurAdsCount();

  int DailyWatchCount() const { return dailyWatchCount; }

 private:
  void Awake() override;
  void Start() override;

  Handle<AdsPanel> adsPanel;
  static inline Handle<OurAdsManager> _instance;
  int dailyWatchCount = 0;
  std::string lastDailyWatchOurAdsTime = "0";
  int dailyInterstitialCount = 0;
  std::string lastDailyInterstitialOurAdsTime = "0";
};

}  // namespace BrelvanTools
