/*
 * Keeps the second network's rewarded and interstitial placements loaded and passes a fully
 * watched video on to the stored completion. Init starts the SDK with this object as listener;
 * when the SDK reports that it is ready, the first two loads are queued for the main thread. Load
 * results and finished shows update a pair of flags per placement, loading and loaded, and Request
 * starts a load when both are false. Listener calls may come on the SDK's thread, so follow-up
 * loads go through LoadNext.
 */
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
  // Reached when the value matches none of the enumerators above.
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
  // isInit stays false on this path, so Request does nothing and a later Init tries again.
  if (!ads || !ads->IsSupported())
    return log::Info("VarnoAdManager: the second ad network is not supported here.");
  // The SDK's notifications come back through it, so it must be there before they can arrive.
  Loom::Initialize();
  // Set before the SDK starts, because its completion notice leads to Request, which refuses to
  // load while this is false.
  isInit = true;
  ads->Initialize(gameID, false, *this);
}

void VarnoAdManager::RequestRewardedAd(const std::string& placement) {
  Request(placement, isCachingReward, isCacheRewardFinish);
}

void VarnoAdManager::RequestInterstitial(const std::string& placement) {
  Request(placement, isCachingInterstitial, isCacheInterstitialFinish);
}

void VarnoAdManager::Request(const std::string& placement, std::atomic<bool>& caching,
                             std::atomic<bool>& loaded) {
  platform::PlacementAds* ads = FindPlacementAds();
  // For example, a loaded placement has caching false and loaded true and returns here; after a
  // failed load both are false and the next request goes through.
  if (!isInit || !ads || caching || loaded) return;
  loaded = false;
  // Set before Load, so that a result arriving at once on the SDK's thread is not overwritten by
  // it.
  caching = true;
  ads->Load(placement, *this);
}

void VarnoAdManager::ShowRewardedAd(std::function<void(bool)> callback) {
  log::Info("ShowRewardedAd:  isCachingReward: {} , isCacheRewardFinish: {}", isCachingReward.load(),
            isCacheRewardFinish.load());
  platform::PlacementAds* ads = FindPlacementAds();
  if (!ads || (!isCachingReward && !isCacheRewardFinish)) {
    // With the placement neither loaded nor loading, the callback is dropped and a load is
    // requested instead.
    isShowingRewardAds = false;
    return RequestRewardedAd(RewardedAdID);
  }
  {
    // The completion is stored before Show, since OnShowComplete may read it from the SDK's
    // thread.
    const std::lock_guard lock(mutex_);
    ShowVideoRewardFun = std::move(callback);
  }
  isShowingRewardAds = true;
  ads->Show(RewardedAdID, *this);
  // Both flags must be false here, or the request below would return without loading the next
  // video.
  isCacheRewardFinish = false;
  isCachingReward = false;
  RequestRewardedAd(RewardedAdID);
}

void VarnoAdManager::OnPlacementLoaded(const std::string& placement) {
  log::Info("VarnoAdManager: OnPlacementLoaded placement: {}", placement);
  SetFlags(placement, false, true);
}

void VarnoAdManager::OnPlacementFailedToLoad(const std::string& placement, int error,
                                             const std::string& message) {
  log::Info("VarnoAdManager: OnPlacementFailedToLoad placement: {} error: {} message: {}", placement, error,
            message);
  // Clears both flags but starts no new load, so the placement stays empty until something
  // requests it again.
  SetFlags(placement, false, false);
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
      // Copied under the lock and called after its release: a callback that calls ShowRewardedAd
      // takes the same mutex, which cannot be locked twice by one thread.
      reward = ShowVideoRewardFun;
    }
    if (reward) reward(true);
  }
  // Comes before the next load is queued, because Request would turn it away while either flag is
  // still true.
  SetFlags(placement, false, false);
  if (placement == RewardedAdID) {
    LoadNext(&VarnoAdManager::RequestRewardedAd, placement);
  } else if (placement == InterstitialID) {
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

// A placement name that matches neither id changes nothing.
void VarnoAdManager::SetFlags(const std::string& placement, bool caching, bool loaded) {
  if (placement == RewardedAdID) {
    isCachingReward = caching;
    isCacheRewardFinish = loaded;
  } else if (placement == InterstitialID) {
    isCachingInterstitial = caching;
    isCacheInterstitialFinish = loaded;
  }
}

void VarnoAdManager::LoadNext(void (VarnoAdManager::*request)(const std::string&),
                              const std::string& placement) {
  // The placement is captured by copy, as the SDK's string may be gone when the step runs. The
  // manager is looked up at that time instead of captured, so the step does nothing if there is
  // none by then.
  OnMainThread([request, placement] {
    if (VarnoAdManager* manager = GetInstance()) (manager->*request)(placement);
  });
}

}  // namespace BrelvanTools
