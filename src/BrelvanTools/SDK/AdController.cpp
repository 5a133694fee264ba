/*
 * Routes a rewarded request to the first network that can serve it, and watches the connection. A
 * request records its callback and labels in the shared last_, then tries the first network's
 * interstitial, its rewarded video and the second network's video, in that order. First-network
 * answers carry their own copies of callback and labels and pass through Loom to the main thread,
 * whereas the other completions look up the callback in last_ under its lock when they arrive.
 * Update runs apart from the requests and counts failed probes.
 */
#include "BrelvanTools/SDK/AdController.h"

#include "BrelvanTools/SDK/OurAdsManager.h"
#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "BrelvanTools/SDK/admob/AppOpenAdController.h"
#include "BrelvanTools/SDK/varno/VarnoAdManager.h"
#include "BrelvanTools/analytics/OurGameAnalysis.h"
#include "foundation/ui/UIManager.h"
#include "services/Loom.h"
#include "services/network/NetworkChecker.h"

namespace BrelvanTools {

namespace {

// The two-argument form, whose value is "default", when there is no second label.
void SendAdEvent(const std::string& name, const std::string& label, const std::string& value) {
  if (value.empty()) {
    OurGameAnalysis::Event(name, label);
  } else {
    OurGameAnalysis::Event(name, label, value);
  }
}

// A first-network result, which may arrive on the SDK's thread, answers on the main thread.
std::function<void(bool)> AnswerOnMainThread(AdResultCallback action, std::string event, std::string msg,
                                             std::string msg2) {
  // Copies everything it needs, because both this function and the queued one run after the
  // request has returned.
  return [=](bool success) {
    Loom::QueueOnMainThread([=] {
      if (action) action(success, AdType::Admob);
      if (success) SendAdEvent(event, msg, msg2);
    });
  };
}

}  // namespace

void AdController::Init() { instance_ = this; }

void AdController::_ShowRewardAd(AdResultCallback action, const std::string& msg, const std::string& msg2) {
  {
    // The block releases the lock before any network is called. The completions take the same
    // mutex, which is not recursive, so one that answered at once would deadlock if it were still
    // held.
    const std::lock_guard lock(last_->mutex);
    last_->actionRewardFun = action;
    last_->EventKey1 = msg;
    last_->EventKey2 = msg2;
  }
  if (AdmobManager* admob = AdmobManager::GetInstance()) {
    // Each negative answer also asks the first network for a new load.
    if (admob->IsLoadInterstitial()) {
      return admob->ShowRewardedAdWithInterstitial(
          AnswerOnMainThread(action, "AdMobInterRewardAdShowComplete", msg, msg2));
    }
    if (admob->IsAdRewardReceive()) {
      admob->ShowRewardedAd(AnswerOnMainThread(action, "AdMobRewardAdShowComplete", msg, msg2));
      return;
    }
  }
  // While isCachingReward is set, the request falls through to the negative answer without a tip.
  // Otherwise a finished video is shown, and an unfinished one brings the tip and then the same
  // negative answer.
  if (VarnoAdManager* varno = VarnoAdManager::GetInstance(); varno && !varno->isCachingReward) {
    if (varno->isCacheRewardFinish) {
      SendAdEvent("AdMobRewardAdShowFail", msg, msg2);
      return showVarnoRewardedAd();
    }
    UIManager::Instance().ShowTip("The AD is loading!", 1.5f, false);
  }
  if (action) action(false, AdType::VarnoAd);
}

void AdController::_ShowInterstitialAd(AdResultCallback action) {
  {
    const std::lock_guard lock(last_->mutex);
    last_->actionInterFun = action;
  }
  if (action) action(true, AdType::Admob);
}

bool AdController::IsAppOpenCanShow() { return AppOpenAdController::Instance().CanShowAd(); }

bool AdController::IsInterstitialLoaded() {
  // The second network's flag is read only when the first has nothing loaded.
  if (AdmobManager* admob = AdmobManager::GetInstance(); admob && admob->IsLoadInterstitial()) return true;
  const VarnoAdManager* varno = VarnoAdManager::GetInstance();
  return varno && varno->isCacheInterstitialFinish;
}

void AdController::showVarnoRewardedAd() {
  VarnoAdManager* varno = VarnoAdManager::GetInstance();
  if (!varno) return;
  // Passed on directly, on the thread that delivers the second network's completion.
  varno->ShowRewardedAd([last = last_](bool success) {
    if (!success) return;
    // Copied under the lock but called after it, since the callback may make another request,
    // which takes the same lock.
    AdResultCallback action;
    std::string msg, msg2;
    {
      const std::lock_guard lock(last->mutex);
      action = last->actionRewardFun;
      msg = last->EventKey1;
      msg2 = last->EventKey2;
    }
    SendAdEvent("VarnoAdRewardAdShowComplete", msg, msg2);
    if (action) action(success, AdType::VarnoAd);
  });
}

void AdController::showOurRewardedAds() {
  std::string msg, msg2;
  {
    const std::lock_guard lock(last_->mutex);
    msg = last_->EventKey1;
    msg2 = last_->EventKey2;
  }
  SendAdEvent("VarnoAd RewardAd Show Fail", msg, msg2);
  // The labels are copied now, for the event that goes with the answer; the callback is looked up
  // only when the answer comes.
  OurAdsManager::Instance().ShowRewardedAd([last = last_, msg, msg2](bool success) {
    AdResultCallback action;
    {
      const std::lock_guard lock(last->mutex);
      action = last->actionRewardFun;
    }
    if (action) action(success, AdType::OurAd);
    SendAdEvent(success ? "OurAdsRewardAdShowComplete" : "OurAdsRewardAdShowFail", msg, msg2);
  });
}

void AdController::showOurInterstitialAds() {
  OurAdsManager::Instance().ShowInterstitial([last = last_](bool success) {
    AdResultCallback action;
    {
      const std::lock_guard lock(last->mutex);
      action = last->actionInterFun;
    }
    if (action) action(success, AdType::OurAd);
  });
}

void AdController::Update() {
  // A long stall, such as a debugger's, says nothing about the network.
  if (Time::RealDelta() > 1) return;
  passTime += Time::Delta();
  if (passTime <= deltaNetworkCheckTime) return;

  passTime = 0;
  // While a probe is under way the next is 60 s off. A failure shortens the wait to 10 s, a
  // success leaves it at 60 s and clears the count. With probes that fail quickly at about 10, 20
  // and 30 s, the count is 3 when the next falls due at about 40 s, and the panel comes up then
  // unless an interstitial is loaded.
  deltaNetworkCheckTime = 60;
  StartRoutine(NetworkChecker::CheckGoogleConnectivity([this](bool reachable) {
    if (reachable) {
      deltaNetworkCheckTime = 60;
      networkFailedTimes = 0;
      UIManager::Instance().HidePanel(UIType::OFFNET, false);
    } else {
      deltaNetworkCheckTime = 10;
      ++networkFailedTimes;
    }
  }));
  // The probes that have finished decide, not the one just started.
  if (networkFailedTimes >= 3 && !IsInterstitialLoaded())
    UIManager::Instance().ShowPanel(UIType::OFFNET, false);
}

}  // namespace BrelvanTools
