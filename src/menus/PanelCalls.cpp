#include "menus/PanelCalls.h"

#include "foundation/audio/AudioManager.h"
#include "menus/ports/Ads.h"
#include "menus/ports/Analytics.h"
#include "menus/ports/Store.h"
#include "services/Loom.h"

void PlayInterfaceSound(std::string_view name) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(name);
}

void RequestRewardedVideo(Component& owner, const std::string& label, const std::string& secondLabel,
                          Action reward) {
  Ads* ads = World::FindService<Ads>();
  if (!ads) return;
  const Action rewardOwner = [alive = Handle<Component>(owner), reward] {
    if (alive) reward();
  };
  ads->ShowRewardedVideo(label, secondLabel, [rewardOwner](bool success) {
    if (success) Loom::QueueOnMainThread(rewardOwner);
  });
}

void SendAnalytics(const std::string& eventName, const std::string& label, const std::string& value) {
  if (auto* analytics = World::FindService<Analytics>()) analytics->Send(eventName, label, value);
}

void OpenStorePage() {
  if (auto* store = World::FindService<Store>()) store->OpenOwnPage();
}
