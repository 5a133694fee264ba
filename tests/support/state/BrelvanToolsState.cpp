// Before every test: the first ad network's formats as first used, holding, loading and showing nothing, and
// an analytics service that has not been checked, and no random key yet.

#include "BrelvanTools/SDK/admob/AppOpenAdController.h"
#include "BrelvanTools/SDK/admob/BannerViewController.h"
#include "BrelvanTools/SDK/admob/InterstitialAdController.h"
#include "BrelvanTools/SDK/admob/NativeOverlayAdController.h"
#include "BrelvanTools/SDK/admob/RewardedAdController.h"
#include "BrelvanTools/SDK/admob/RewardedInterstitialAdController.h"
#include "BrelvanTools/analytics/OurGameAnalysis.h"
#include "BrelvanTools/crypto/AESUtils.h"
#include "support/StateReset.h"

namespace {

using namespace BrelvanTools;

void ResetBrelvanTools() {
  AppOpenAdController::Instance().Forget();
  InterstitialAdController::Instance().Forget();
  RewardedAdController::Instance().Forget();
  RewardedInterstitialAdController::Instance().Forget();
  BannerViewController::Instance().Forget();
  NativeOverlayAdController::Instance().Forget();
  OurGameAnalysis::Forget();
  AESUtils::Forget();
}

const bool registered = test::ResetBeforeEachTest(&ResetBrelvanTools);

}  // namespace
