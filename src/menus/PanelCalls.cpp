/*
 * Puts plain functions in front of sound, advertising, analytics and the store page, so that a
 * panel need not include those services. The rewarded video is the one that answers later: its
 * callback goes through Loom to the main thread.
 */
#include "menus/PanelCalls.h"

#include "BrelvanTools/SDK/AdController.h"
#include "BrelvanTools/analytics/OurGameAnalysis.h"
#include "BrelvanTools/tools/PlatformTool.h"
#include "foundation/audio/AudioManager.h"
#include "services/Loom.h"

void PlayInterfaceSound(std::string_view name) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(name);
}

void RequestRewardedVideo(Component& owner, const std::string& label, const std::string& secondLabel,
                          Action reward) {
  BrelvanTools::AdController* ads = BrelvanTools::AdController::Instance();
  if (!ads) return;
  // The handle is tested when the reward runs, not when it is queued, since the owner may
  // disappear in between.
  const Action rewardOwner = [alive = Handle<Component>(owner), reward] {
    if (alive) reward();
  };
  // The second network answers on a thread of its own.
  ads->_ShowRewardAd(
      [rewardOwner](bool success, BrelvanTools::AdType) {
        // Without success nothing is called, so the panel gets no word of it.
        if (success) Loom::QueueOnMainThread(rewardOwner);
      },
      label, secondLabel);
}

void SendAnalytics(const std::string& eventName) { BrelvanTools::OurGameAnalysis::Event(eventName); }

void SendAnalytics(const std::string& eventName, const std::string& label, const std::string& value) {
  BrelvanTools::OurGameAnalysis::Event(eventName, label, value);
}

void OpenStorePage() { BrelvanTools::PlatformTool::RateForUs(); }
