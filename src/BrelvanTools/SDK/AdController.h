#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "BrelvanTools/SDK/AdResultCallback.h"
#include "BrelvanTools/SDK/Singleton.h"

namespace BrelvanTools {

// The game's one entry for rewarded videos and interstitial requests, for the question whether a start
// advertisement is ready, and the connectivity watchdog that raises the OFFNET panel. It chooses the network
// that serves a rewarded request and answers every request through an AdResultCallback. A component of the
// SDK root; its entries and the watchdog are for the main thread.
class AdController : public Singleton<AdController> {
 public:
  // The most recent requests. The second network's completion reads them on its own thread, under the lock.
  struct LastRequests {
    std::mutex mutex;
    AdResultCallback actionRewardFun;
    AdResultCallback actionInterFun;
    std::string EventKey1;
    std::string EventKey2;  // Empty when there is none.
  };

  // Null until the SDK root has added the component.
  static AdController* Instance() { return instance_.Get(); }

  // Publishes Instance.
  void Init() override;

  // `msg` and `msg2` are analytics labels; every caller passes an empty `msg2`. `action` hears once when
  // something was shown and completed: on the main thread after a first-network showing closes, on the second
  // network's thread after a video was watched to the end. It hears (false, VarnoAd) at once when nothing can
  // be shown. A showing that fails to open, or a skipped video, is not answered.
  void _ShowRewardAd(AdResultCallback action, const std::string& msg, const std::string& msg2);
  // Answers (true, Admob) at once, before it returns, and shows nothing.
  void _ShowInterstitialAd(AdResultCallback action);
  // An app-open advertisement is loaded and can be shown. The splash and the loading screen poll it.
  bool IsAppOpenCanShow();
  // An interstitial of either network is loaded. When the first network has none, it asks for one.
  bool IsInterstitialLoaded();
  // The second network's rewarded video, answering the last rewarded request.
  void showVarnoRewardedAd();
  // No flow of the game calls these two. The maker's house ads answer the last rewarded request, with
  // analytics events, and the last interstitial request.
  void showOurRewardedAds();
  void showOurInterstitialAds();

  // Seconds of game time since the last connectivity probe started.
  float passTime = 0;
  // Until the next probe.
  float deltaNetworkCheckTime = 10;
  // Probes that failed in a row.
  int networkFailedTimes = 0;

 private:
  // The connectivity watchdog.
  void Update() override;

  static inline engine::Handle<AdController> instance_;
  // Shared with the second network's completion, which may outlive the component.
  std::shared_ptr<LastRequests> last_ = std::make_shared<LastRequests>();
};

}  // namespace BrelvanTools
