/*
 * Runs the reward box in two forms, chosen on enabling from GameManager's isOpenGameToday. The
 * first opening shows the gift and holds back its claim button for a moment; later ones show a
 * back button instead. Claiming and watching a video both add coins to SaveData, save, post
 * DataRefresh and hide the panel. Disabling the panel clears the day's flag, so the next opening
 * takes the later form.
 */
#include "menus/rewards/RewardPanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"
#include "menus/rewards/RewardRules.h"
#include "services/network/NetworkTool.h"

namespace {

// The video button's place: alone on the day's first opening, above the close button otherwise.
constexpr Vec2 kVideoPlaceFirst{0, 0};
constexpr Vec2 kVideoPlaceLater{0, 80};
constexpr double kClaimDelay = 2;
constexpr double kVideoCooldown = 2;

// The button needs a child named "txt" that carries a Label.
void SetAmount(const Button& button, int coins) {
  button.Owner().Child("txt").Get<Label>().SetText(CoinAmountText(coins));
}

}  // namespace

void RewardPanel::Describe(Schema<RewardPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("adButton", &RewardPanel::adButton);
  schema.Field("coinTxt", &RewardPanel::coinTxt);
  schema.Field("rewardTxt", &RewardPanel::rewardTxt);
  schema.Field("claimBtnObj", &RewardPanel::claimBtnObj);
  schema.Field("backBtnObj", &RewardPanel::backBtnObj);
  schema.Field("rewardobj", &RewardPanel::rewardobj);
  schema.Handler("onClaim", &RewardPanel::onClaim);
  schema.Handler("onVideoBtn", &RewardPanel::onVideoBtn);
  schema.Handler("onBack", &RewardPanel::onBack);
}

void RewardPanel::OnEnable() {
  // Hiding the panel during the video cooldown would otherwise leave the button disabled at the
  // next opening.
  adButton->SetInteractable(true);
  ShowCoins();
  // Added at each enabling and removed in OnDisable, so the listeners don't pile up.
  EventManager<DataEvent>::AddListener(DataEvent::DataRefresh, this, [this] { ShowCoins(); });
  claimBtnObj->SetActive(false);

  // Copied because OnDisable clears the shared flag, while a video asked for now still has to pay
  // by this opening's form.
  isFirstOpening_ = GameManager::Instance().isOpenGameToday;
  const RewardBoxOffer offer = OfferOfRewardBox(isFirstOpening_);
  RectTransform::Ensure(adButton->Owner())
      .SetAnchoredPosition(isFirstOpening_ ? kVideoPlaceFirst : kVideoPlaceLater);
  rewardobj->SetActive(isFirstOpening_);
  SetAmount(*adButton, offer.video);
  backBtnObj->SetActive(!isFirstOpening_);
  // On the day's first opening only the claim or a watched video closes the box.
  isBusy = isFirstOpening_;
  // The claim button was hidden above and appears two seconds later, on the first opening only.
  if (isFirstOpening_) After(kClaimDelay, [this] { claimBtnObj->SetActive(true); });
}

void RewardPanel::OnDisable() {
  GameManager::Instance().isOpenGameToday = false;
  EventManager<DataEvent>::RemoveListener(this);
}

void RewardPanel::ShowCoins() { coinTxt->SetText(std::to_string(SaveData::Instance().coin)); }

void RewardPanel::onClaim() {
  // Asks for the first opening's offer directly, as the claim button appears only then; the gift
  // is 70.
  const int gift = OfferOfRewardBox(true).gift;
  UIManager::Instance().ShowTip(CoinsGotText(gift), 1.5f);
  SaveData& state = SaveData::Instance();
  state.coin += gift;
  claimBtnObj->SetActive(false);
  UIManager::Instance().HidePanel(UIType::REWARD, true);
  // Has to come before the save to be written with the coins.
  if (state.isAcceptProctol) state.GameValue = 1;
  DataManager::SaveGameDataToJson();
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
}

void RewardPanel::onVideoBtn() {
  PlayInterfaceSound(MusicName::scrollMenu);
  // Blocks a second request for two seconds, whether or not the video has finished by then.
  adButton->SetInteractable(false);
  After(kVideoCooldown, [this] { adButton->SetInteractable(true); });
  // The offer is the one on screen when the video was asked for.
  RequestRewardedVideo(*this, "UnlockSongVideo", "", [this, first = isFirstOpening_] { PayVideo(first); });
}

// Runs as the callback of the video request. The argument picks the payment: 210 coins for the
// first opening, 140 for a later one.
void RewardPanel::PayVideo(bool isFirstOpening) {
  const int coins = OfferOfRewardBox(isFirstOpening).video;
  // Both labels show the larger amount, whichever was paid.
  rewardTxt->SetText(CoinAmountText(OfferOfRewardBox(true).video));
  SetAmount(*adButton, OfferOfRewardBox(true).video);
  SaveData& state = SaveData::Instance();
  state.coin += coins;
  UIManager::Instance().ShowTip(CoinsGotText(coins), 1.5f);
  // This mark, the coins and the reward time are all set before the save, so one write covers
  // them.
  state.isWatchDailyBoxVideo = true;
  EventManager<GameEvent>::PostNotification(GameEvent::HideDailyBoxBtn, this);
  state.rewardTime = NetworkTool::netTime.ToString();
  DataManager::SaveGameDataToJson();
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
  UIManager::Instance().HidePanel(UIType::REWARD, true);
}

void RewardPanel::onBack() { UIManager::Instance().HidePanel(UIType::REWARD, true); }
