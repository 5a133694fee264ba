#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "BrelvanTools/SDK/Singleton.h"
#include "BrelvanTools/SDK/varno/VarnoAdID.h"
#include "platform/ads/PlacementAds.h"

namespace BrelvanTools {

// Drives the second ad network, which serves ads by placement name. It keeps one rewarded and one
// interstitial placement loaded and shows the rewarded video when the facade has nothing of the first network
// to show; a video watched to the end is reported as a success, a skipped or failed one not at all. The
// interstitial is loaded for the facade's watchdog to read, and never shown.
//
// A component of the SDK root. Its entries are for the main thread; the SDK calls its listener on a thread of
// its own, so the flags are atomic and a lock guards the stored completion, which is never called under it.
class VarnoAdManager : public Singleton<VarnoAdManager>, public platform::PlacementListener {
 public:
  // Starts the SDK where it supports this device. Called once by the SDK root.
  void Init() override;
  // Loads the placement unless it is loaded or loading.
  void RequestRewardedAd(const std::string& placement);
  void RequestInterstitial(const std::string& placement);
  // Called by the facade when the rewarded placement is loaded. `callback` hears true, on the SDK's thread,
  // when the video has been watched to the end.
  void ShowRewardedAd(std::function<void(bool)> callback);
  // Shows nothing.
  void ShowInterstitialAd() {}

  void OnPlacementLoaded(const std::string& placement) override;
  void OnPlacementFailedToLoad(const std::string& placement, int error, const std::string& message) override;
  void OnShowFailed(const std::string& placement, int error, const std::string& message) override;
  void OnShowStarted(const std::string& placement) override;
  void OnShowClicked(const std::string& placement) override;
  void OnShowComplete(const std::string& placement, platform::ShowCompletion completion) override;
  void OnInitializationComplete() override;
  void OnInitializationFailed(int error, const std::string& message) override;

  std::string gameID;
  bool isInit = false;
  // Set before the SDK starts, and only read after.
  std::string InterstitialID = VarnoAdID::AndroidInterstitial;
  std::string RewardedAdID = VarnoAdID::AndroidRewarded;
  std::atomic<bool> isCacheRewardFinish = false;
  std::atomic<bool> isCacheInterstitialFinish = false;
  std::atomic<bool> isCachingReward = false;
  std::atomic<bool> isCachingInterstitial = false;
  // No flow of the game sets it.
  std::atomic<bool> isShowingInterstitialAds = false;
  std::atomic<bool> isShowingRewardAds = false;

 private:
  void Request(const std::string& placement, std::atomic<bool>& caching, std::atomic<bool>& loaded);
  // The loading and loaded flags of the rewarded or the interstitial placement.
  void SetFlags(const std::string& placement, bool caching, bool loaded);
  // The step that asks the SDK for another load, on the main thread.
  void LoadNext(void (VarnoAdManager::*request)(const std::string&), const std::string& placement);

  std::mutex mutex_;
  std::function<void(bool)> ShowVideoRewardFun;
};

}  // namespace BrelvanTools
