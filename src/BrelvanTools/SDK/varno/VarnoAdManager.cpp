#include "BrelvanTools/SDK/varno/VarnoAdManager.h"

#include "BrelvanTools/SDK/MainThread.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/Loom.h"

namespace BrelvanTools {

namespace log = engine::log;

namespace {

platform::PlacementAds* FindPlacementAds() { return engine::World::FindService<platform::PlacementAds>(); }

std::string_view NameOf(platform::ShowCompletion completion) {
  switch (completion) {
    case platform::ShowCompletion::Completed: return "COMPLETED";
    case platform::ShowCompletion::Skipped: return "SKIPPED";
    case platform::ShowCompletion::Unknown: return "UNKNOWN";
  }
  return "UNKNOWN";
}

}  // namespace

void VarnoAdManager::Init() {
  if (isInit) return;
  log::Info("VarnoAdManager Init");
  gameID = VarnoAdID::AndroidGameId();
  InterstitialID = VarnoAdID::AndroidInterstitial;
  RewardedAdID = VarnoAdID::AndroidRewarded;
  platform::PlacementAds* ads = FindPlacementAds();
  if (!ads || !ads->IsSupported())
    return log::Info("VarnoAdManager: the second ad network is not supported here.");
  // The SDK's notifications come back through it, so it must be there before they can arrive.
  Loom::Initialize();
  isInit = true;
  ads->Initialize(gameID, false, *this);
}

void VarnoAdManager::RequestRewardedAd(const std::string& placement) {
  platform::PlacementAds* ads = FindPlacementAds();
  if (!isInit || !ads || isCachingReward || isCacheRewardFinish) return;
  isCacheRewardFinish = false;
  isCachingReward = true;
  ads->Load(placement, *this);
}

void VarnoAdManager::RequestInterstitial(const std::string& placement) {
  platform::PlacementAds* ads = FindPlacementAds();
  if (!isInit || !ads || isCachingInterstitial || isCacheInterstitialFinish) return;
  isCacheInterstitialFinish = false;
  isCachingInterstitial = true;
  ads->Load(placement, *this);
}

void VarnoAdManager::ShowRewardedAd(std::function<void(bool)> callback) {
  log::Info("ShowRewardedAd:  isCachingReward: {} , isCacheRewardFinish: {}", isCachingReward.load(),
            isCacheRewardFinish.load());
  platform::PlacementAds* ads = FindPlacementAds();
  if (!ads || (!isCachingReward && !isCacheRewardFinish)) {
    isShowingRewardAds = false;
    return RequestRewardedAd(RewardedAdID);
  }
  {
    const std::lock_guard lock(mutex_);
    ShowVideoRewardFun = std::move(callback);
  }
  isShowingRewardAds = true;
  ads->Show(RewardedAdID, *this);
  isCacheRewardFinish = false;
  isCachingReward = false;
  RequestRewardedAd(RewardedAdID);
}

void VarnoAdManager::OnPlacementLoaded(const std::string& placement) {
  log::Info("VarnoAdManager: OnPlacementLoaded placement: {}", placement);
  if (placement == RewardedAdID) {
    isCacheRewardFinish = true;
    isCachingReward = false;
  } else if (placement == InterstitialID) {
    isCacheInterstitialFinish = true;
    isCachingInterstitial = false;
  }
}

void VarnoAdManager::OnPlacementFailedToLoad(const std::string& placement, int error,
                                             const std::string& message) {
  log::Info("VarnoAdManager: OnPlacementFailedToLoad placement: {} error: {} message: {}", placement, error,
            message);
  if (placement == RewardedAdID) {
    isCacheRewardFinish = false;
    isCachingReward = false;
  } else if (placement == InterstitialID) {
    isCacheInterstitialFinish = false;
    isCachingInterstitial = false;
  }
}

// No completion is called, and the video still counts as showing.
void VarnoAdManager::OnShowFailed(const std::string& placement, int error, const std::string& message) {
  log::Info("VarnoAdManager: OnShowFailed placement: {} error: {} message: {}", placement, error, message);
}

void VarnoAdManager::OnShowStarted(const std::string& placement) {
  log::Info("VarnoAdManager: OnShowStarted placement: {}", placement);
}

void VarnoAdManager::OnShowClicked(const std::string& placement) {
  log::Info("VarnoAdManager: OnShowClicked placement: {}", placement);
}

void VarnoAdManager::OnShowComplete(const std::string& placement, platform::ShowCompletion completion) {
  isShowingRewardAds = false;
  if (placement == RewardedAdID && completion == platform::ShowCompletion::Completed) {
    std::function<void(bool)> reward;
    {
      // It stays stored.
      const std::lock_guard lock(mutex_);
      reward = ShowVideoRewardFun;
    }
    if (reward) reward(true);
  }
  if (placement == RewardedAdID) {
    isCacheRewardFinish = false;
    isCachingReward = false;
    LoadNext(&VarnoAdManager::RequestRewardedAd, placement);
  } else if (placement == InterstitialID) {
    isCacheInterstitialFinish = false;
    isCachingInterstitial = false;
    LoadNext(&VarnoAdManager::RequestInterstitial, placement);
  }
  log::Info("VarnoAdManager: OnShowComplete placement: {} state: {}", placement, NameOf(completion));
}

void VarnoAdManager::OnInitializationComplete() {
  LoadNext(&VarnoAdManager::RequestRewardedAd, RewardedAdID);
  LoadNext(&VarnoAdManager::RequestInterstitial, InterstitialID);
  log::Info("VarnoAdManager: OnInitializationComplete");
}

void VarnoAdManager::OnInitializationFailed(int error, const std::string& message) {
  log::Info("VarnoAdManager: OnInitializationFailed error: {} message: {}", error, message);
}

void VarnoAdManager::LoadNext(void (VarnoAdManager::*request)(const std::string&),
                              const std::string& placement) {
  OnMainThread([request, placement] {
    if (VarnoAdManager* manager = GetInstance()) (manager->*request)(placement);
  });
}

}  // namespace BrelvanTools
