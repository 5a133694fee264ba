#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "BrelvanTools/SDK/admob/AdNotificationLog.h"
#include "BrelvanTools/SDK/admob/HeldAd.h"
#include "platform/ads/MobileAds.h"

namespace BrelvanTools {

// What a full-screen format of the first ad network logs. Each text is the format's own.
struct FullScreenTexts {
  std::string_view destroying;     // Before the held ad is destroyed.
  std::string_view loading;        // Before a load is asked for.
  std::string_view failedToLoad;   // Followed by the error.
  std::string_view loadedNothing;  // A load that brought neither an ad nor an error.
  std::string_view loaded;         // Followed by the ad's response information.
  std::string_view failedToOpen;   // Followed by the error.
  std::string_view notReady;       // A show without an ad that can be shown.
  std::string_view showing;
  NotificationTexts notifications;
};

// The body that the interstitial, rewarded, rewarded-interstitial and app-open formats share: the held ad,
// the loading and showing flags, the stored completion, the wiring of the ad's notifications and the logging.
// A format adds its texts, its unit id, the SDK's load call for it and what it does at the steps below.
//
// The SDK may deliver load results and notifications on a thread of its own. So the flags are atomic, the
// held ad is guarded by its own lock, and another lock guards the completion, which never runs while it is
// held.
class FullScreenAdController {
 public:
  using LoadCall = void (platform::MobileAds::*)(const std::string& unitId,
                                                 platform::AdLoaded<platform::FullScreenAd> done);

  FullScreenAdController(const FullScreenAdController&) = delete;
  FullScreenAdController& operator=(const FullScreenAdController&) = delete;

  bool HoldsAd() const { return ad_.Get() != nullptr; }
  // An ad is held and the SDK says it can be shown.
  bool HoldsShowableAd() const;
  // Empty when no ad is held.
  std::string ResponseInfo() const;

  // Starts afresh, as when first used: holds no ad, keeps no completion, and neither loads nor shows. The SDK
  // that the ad came from is not told, because it is gone. For the main thread, with no delivery under way.
  virtual void Forget();

  // A load is under way: `isCachingInter` of the interstitial, `isCachingReward` of the rewarded ad.
  std::atomic<bool> isLoading = false;
  // The ad is on screen: `isShowingInterstitialAds`, `isShowingRewardAds`, `isShowingOpenAds`.
  std::atomic<bool> isShowing = false;

 protected:
  FullScreenAdController(const FullScreenTexts& texts, std::string (*unitId)(), LoadCall load)
      : texts(texts), unitId_(unitId), load_(load) {}
  virtual ~FullScreenAdController() = default;

  // These four are for the main thread.
  // Destroys the held ad after logging `text`, and says whether there was one.
  bool DestroyHeld(std::string_view text);
  // Logs `loading` and asks the SDK for an ad. Where there is no SDK it clears `isLoading` instead.
  void Load();
  // Shows the held ad when it can be shown, and otherwise logs the error `notReady`.
  void Show(std::function<void(double amount, const std::string& type)> reward = {});

  // Any thread.
  void StoreCompletion(std::function<void(bool)> completion);
  bool HasCompletion() const;
  // Empties the slot.
  std::function<void(bool)> TakeCompletion();

  // The steps where formats differ, on the thread that delivers: a load result has come and `isLoading` is
  // clear again; it brought no ad; an ad is now held; the ad's full-screen content has closed.
  virtual void OnLoadResult() {}
  virtual void OnLoadFailed() {}
  virtual void OnHeld() {}
  virtual void OnClosed() = 0;
  // On the main thread, when a show is about to begin.
  virtual void OnShowing() {}

  const FullScreenTexts& texts;

 private:
  void Loaded(std::unique_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error);

  std::string (*unitId_)();
  LoadCall load_;
  HeldAd<platform::FullScreenAd> ad_;
  mutable std::mutex mutex_;
  std::function<void(bool)> completion_;
};

}  // namespace BrelvanTools
