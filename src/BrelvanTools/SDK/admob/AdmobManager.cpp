/*
 * Takes the ad network from consent to a single preload, and passes later requests on to the
 * controllers of the formats. Init asks for a consent update and, when the cached answer allows
 * ads, starts the ad SDK in the same call; the consent form's completion can reach initAdmob
 * again. The flags isInit, isAdmobInit and isAdsPreloaded are set here and not cleared, so a
 * repeated call does not run its stage twice. Completions of the SDKs go through OnMainThread
 * before they use services or controllers.
 */
#include "BrelvanTools/SDK/admob/AdmobManager.h"

#include "BrelvanTools/SDK/MainThread.h"
#include "BrelvanTools/SDK/admob/AdmobServices.h"
#include "BrelvanTools/SDK/admob/AppOpenAdController.h"
#include "BrelvanTools/SDK/admob/BannerViewController.h"
#include "BrelvanTools/SDK/admob/InterstitialAdController.h"
#include "BrelvanTools/SDK/admob/NativeOverlayAdController.h"
#include "BrelvanTools/SDK/admob/RewardedAdController.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "services/Loom.h"

namespace BrelvanTools {

namespace log = engine::log;
using engine::World;

namespace {

void LogError(const platform::AdError& error) {
  log::Info("Error Code:{}, Error Message:{}", error.code, error.message);
}

}  // namespace

void AdmobManager::Init() {
  if (isInit) return;
  log::Info("AdmobManager Init");
  // Set before the services are looked up, so a device without them is not tried again by a second
  // Init.
  isInit = true;
  auto* consent = World::FindService<platform::ConsentInformation>();
  if (!consent || !World::FindService<platform::MobileAds>()) {
    return log::Info("AdmobManager: the first ad network is not supported here.");
  }
  // The SDKs' completions come back through it, so it must be there before they can arrive.
  Loom::Initialize();

  consent->Update(false, &OnConsentInfoUpdated);
  // Without waiting: the answer cached from an earlier run may allow ads already.
  if (consent->CanRequestAds()) {
    log::Info("admob cache CanRequestAds is true, start to init admob");
    // The form's completion may call initAdmob too: the first of the two calls starts the SDK, the
    // other goes to the preload.
    initAdmob();
  } else {
    log::Info("admob cache CanRequestAds is false..");
  }
}

void AdmobManager::OnConsentInfoUpdated(std::optional<platform::AdError> consentError) {
  log::Info("on ConsentInfoUpdated>>>>>>>>>>>>>>>>>>>>>");
  // An error ends this path only. A start that Init made from the cached answer goes on
  // regardless.
  if (consentError) {
    log::Info("consentError is error.....and stop.");
    return LogError(*consentError);
  }
  OnMainThread([] {
    auto* consent = World::FindService<platform::ConsentInformation>();
    if (!consent) return;
    consent->LoadAndShowFormIfRequired([](std::optional<platform::AdError> formError) {
      // A form error is logged but does not end the path, because the consent SDK may still allow
      // ads from an earlier answer; CanRequestAds below decides.
      if (formError) {
        log::Info("LoadAndShowConsentFormIfRequired form error and continue.");
        LogError(*formError);
      }
      OnMainThread([] {
        if (!CanRequestAds()) return;
        log::Info(
            "-----------------------CanRequestAds() is true, and start init admob---------------------");
        // The manager is looked up on arrival instead of captured, since the component may be gone
        // by the time the form is closed.
        if (AdmobManager* manager = GetInstance()) manager->initAdmob();
      });
    });
  });
}

void AdmobManager::initAdmob() {
  if (isAdmobInit) return ToAdmobPreloadAds();
  // Set before the SDK has answered, so a second call during the start does not call Initialize
  // again.
  isAdmobInit = true;
  if (platform::MobileAds* ads = FindMobileAds()) ads->Initialize(&OnAdmobStarted);
}

void AdmobManager::OnAdmobStarted(std::vector<platform::AdapterStatus> adapters) {
  for (const platform::AdapterStatus& adapter : adapters) {
    if (adapter.ready) {
      log::Info("Adapter: {} is initialized.", adapter.name);
    } else {
      log::Info("Adapter: {} not ready.", adapter.name);
    }
  }
  OnMainThread([] {
    if (auto* ads = World::FindService<platform::MobileAds>()) ads->OnAppStateChanged(&OnAppStateChanged);
    // Consent is asked again because the start finishes later than the check that led to it.
    const bool canRequestAds = CanRequestAds();
    log::Info("canrequestAds>>>>>>>>>>>{}", canRequestAds);
    if (!canRequestAds) return;
    log::Info("start to call function admob preload ads..........");
    if (AdmobManager* manager = GetInstance()) manager->AdmobPreloadAds();
  });
}

void AdmobManager::ToAdmobPreloadAds() {
  if (!CanRequestAds()) return;
  log::Info("-----------ToAdmobPreloadAds--------");
  AdmobPreloadAds();
}

void AdmobManager::AdmobPreloadAds() {
  // The exchange sets the flag and answers its old value: the first call sees false and goes on,
  // the second sees true and returns. A load that fails below does not clear it, so a retry has to
  // go through the single requests.
  if (std::exchange(isAdsPreloaded, true)) return;
  RequestInterstitial();
  RequestRewardedAd();
  // The guide pages show the native overlay until they have been finished once.
  const auto* preferences = World::FindService<engine::Preferences>();
  // Only the key's presence counts, not its value. Without a preferences service the guide is
  // taken as unfinished, and the overlay is loaded.
  if (!preferences || !preferences->HasKey("GuideADSPanel")) NativeOverlayAdController::Instance().LoadAd();
  log::Info("AdmobPreloadAds() ");
  AppOpenAdController::Instance().LoadAd();
}

void AdmobManager::RequestInterstitial() { InterstitialAdController::Instance().RequestInterstitial(); }

void AdmobManager::RequestRewardedAd() { RewardedAdController::Instance().RequestRewardedAd(); }

bool AdmobManager::IsLoadInterstitial() { return InterstitialAdController::Instance().IsLoadInterstitial(); }

void AdmobManager::ShowRewardedAdWithInterstitial(std::function<void(bool)> callback) {
  InterstitialAdController::Instance().ShowRewardedAdWithInterstitial(std::move(callback));
}

bool AdmobManager::IsAdRewardReceive() {
  return RewardedAdController::Instance().IsRewardAdsRecievedAndLoad();
}

bool AdmobManager::ShowRewardedAd(std::function<void(bool)> callback) {
  return RewardedAdController::Instance().ShowRewardedAd(std::move(callback));
}

void AdmobManager::ShowBanner() {
  BannerViewController::Instance().ShowAd();
  EventManager<GameEvent>::PostNotification(GameEvent::BannerShow, this);
}

void AdmobManager::DelayRequestBanner(float delayTime) {
  // The terms are checked when the delay ends, so an acceptance given in the meantime counts.
  After(delayTime, [this] { RequestBanner(); });
}

void AdmobManager::RequestBanner() {
  const SaveData& state = SaveData::Instance();
  // Either acceptance is enough. The check comes before the kind of banner is chosen, so on this
  // path the origin banner waits for it as well.
  if (!state.isAcceptProctol && !state.isAcceptProctolForAd) return;
  BannerViewController::Instance().DefaultLoadAd();
  EventManager<GameEvent>::PostNotification(GameEvent::BannerShow, this);
}

void AdmobManager::OnAppStateChanged(platform::AppState) { log::Info("OnAppStateChanged"); }

bool AdmobManager::IsBannerLoaded() { return BannerViewController::Instance().IsBannerLoaded(); }

float AdmobManager::ReturnBannerHight() { return BannerViewController::Instance().ReturnBannerHight(); }

}  // namespace BrelvanTools
