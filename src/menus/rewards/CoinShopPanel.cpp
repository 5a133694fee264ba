#include "menus/rewards/CoinShopPanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"
#include "menus/rewards/RewardRules.h"

namespace {

constexpr double kVideoCooldown = 2;

// Paid even when the panel has been closed in the meantime.
void PayVideo(Component* sender) {
  SaveData::Instance().coin += kCoinShopVideoCoins;
  UIManager::Instance().ShowTip(CoinsGotText(kCoinShopVideoCoins), 1.5f);
  DataManager::SaveGameDataToJson();
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, sender);
}

}  // namespace

void CoinShopPanel::Describe(Schema<CoinShopPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("videoBtn", &CoinShopPanel::videoBtn);
  schema.Handler("onVideo", &CoinShopPanel::onVideo);
  schema.Handler("onClose", &CoinShopPanel::onClose);
}

// A cooldown that was under way when the panel closed ended with it, so every show starts afresh.
void CoinShopPanel::OnEnable() { videoBtn->SetInteractable(true); }

// The end of the run is no closing of the panel, and the player state is never written as the game quits.
void CoinShopPanel::OnDisable() {
  if (!Owner().IsDoomed()) DataManager::SaveGameDataToJson();
}

void CoinShopPanel::onVideo() {
  videoBtn->SetInteractable(false);
  After(kVideoCooldown, [this] { videoBtn->SetInteractable(true); });
  RequestRewardedVideo(*this, "buy_coin_70", "", [this] { PayVideo(this); });
}

void CoinShopPanel::onClose() { UIManager::Instance().HidePanel(UIType::COINSHOP, true); }
