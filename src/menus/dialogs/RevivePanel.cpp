/*
 * Handles a failed run from the moment the dialog opens. OnEnable resets what the last showing
 * left behind, then either slides in the offers or, with no revive left, fades out and gives up by
 * itself. It also counts the failure for the current song and side, which decides whether the easy
 * restart is offered. The ways out share BeginLeaving, so the first one taken wins, even over a
 * video or an animation that finishes later.
 */
#include "menus/dialogs/RevivePanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"
#include "platform/Device.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SongStart.h"
#include "play/lanes/GamePlayController.h"

namespace {

constexpr Vec3 kOffScreen{5000, 21, 0};
constexpr int kFailuresBeforeEasy = 2;

// The current song's record on the side that is being played: free play and chapters, or the week map.
struct SideRecord {
  int& failures;
  bool& easy;
};

// The members refer into SaveData, so a write through the result changes the record itself.
SideRecord CurrentSide() {
  SaveData& state = SaveData::Instance();
  StorySongSingleItem& song = state.StorySongitem[GameManager::Song().SongID];
  if (state.IsFreeMode) return {song.Free_FailNum, song.Free_Easy};
  return {song.Story_FailNum, song.Story_Easy};
}

// Free play leaves the map untouched, and a week that is not on the map is passed over.
void MarkWeekFailed() {
  SaveData& state = SaveData::Instance();
  const auto week = state.StoryMapDic.find(state.currmap);
  if (!state.IsFreeMode && week != state.StoryMapDic.end()) week->second.isfall = true;
}

}  // namespace

void RevivePanel::Describe(Schema<RevivePanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("Clossbtn", &RevivePanel::Clossbtn);
  schema.Field("adButton", &RevivePanel::adButton);
  schema.Field("easybtn", &RevivePanel::easybtn);
  schema.Field("easytip", &RevivePanel::easytip);
  schema.Handler("onReviveBtn", &RevivePanel::onReviveBtn);
  schema.Handler("AgainGameBtn", &RevivePanel::AgainGameBtn);
  schema.Handler("EasyBtnOnClick", &RevivePanel::EasyBtnOnClick);
  schema.Handler("ClossPevivePanel", &RevivePanel::ClossPevivePanel);
}

void RevivePanel::OnEnable() {
  SongDialog::OnEnable();
  IsRevive = true;
  Bg = Owner().Child("bg").Get<Image>();
  Freerevirebtn = Owner().Child("bg/btn/freerevirebtn");
  PlayInterfaceSound(MusicName::zub_loss_sfx);

  Freerevirebtn->SetLocalPosition(kOffScreen);
  Bg->SetColor(kBlack.WithAlpha(0));
  Clossbtn->SetActive(false);
  // The last showing may have ended while the button was still switched off.
  adButton->SetInteractable(true);
  revivenum >= 1 ? DoAnimi() : DoOutAnimi();
  FailNumData();
}

// Animations outlive a hide, and must not reach into the next showing.
void RevivePanel::OnDisable() {
  if (Bg) tween::Kill(*Bg);
  if (Freerevirebtn) tween::Kill(*Freerevirebtn);
}

void RevivePanel::DoAnimi() {
  tween::Fade(*Bg, 0.75f, 0.3f);
  // Giving up becomes possible 1.5 + 2 = 3.5 seconds after opening, once the offers have been in
  // view for a while.
  tween::MoveLocalX(*Freerevirebtn, 0, 1.5f).Then([this] {
    After(2, [this] { Clossbtn->SetActive(true); });
  });
}

void RevivePanel::DoOutAnimi() {
  // If the player picks a retry during the fade, BeginLeaving turns this call into nothing.
  tween::Fade(*Bg, 0.8f, 1.5f).Then([this] { ClossPevivePanel(); });
}

void RevivePanel::FailNumData() {
  const SideRecord side = CurrentSide();
  // Counted before the test, so the first failure shows no easy button and the second does. Once
  // easy is on, the tip takes the button's place.
  ++side.failures;
  easybtn->SetActive(side.failures >= kFailuresBeforeEasy && !side.easy);
  easytip->SetActive(side.easy);
  DataManager::ModeFailData();
}

void RevivePanel::onReviveBtn() {
  // Off for two seconds against repeated taps, then on again whether or not a video came, so that
  // the player can try once more.
  adButton->SetInteractable(false);
  After(2, [this] { adButton->SetInteractable(true); });
  if (revivenum <= 0 || isBusy) return;
  // On devices other than phones the revive is given without a video.
  if (!Service<platform::Device>().IsPhone()) return ReviveAndHide();
  RequestRewardedVideo(*this, "ReviveVideo", "", [this] { ReviveAndHide(); });
}

void RevivePanel::ReviveAndHide() {
  // The video's result may come after the player has chosen another way out.
  if (!IsRunning() || !BeginLeaving()) return;
  ReviveGame();
  UIManager::Instance().HidePanel(UIType::REVIVE, false);
}

void RevivePanel::ReviveGame() {
  // Emptied before the event, so that its listeners do not find notes from before the failure.
  GamePlayController::instance->ClearQueues();
  SceneBus::PostNotification(GameSceneEvent::ReviveSuccess, this);
}

void RevivePanel::AgainGameBtn() {
  if (!BeginLeaving()) return;
  PrepareRetry();
  StartSong(GameManager::Instance().curSong);
}

void RevivePanel::EasyBtnOnClick() {
  if (BeginLeaving()) Easyvoid();
}

void RevivePanel::Easyvoid() {
  SendAnalytics("song_" + GameManager::Song().SongName, "EasyBtnOnClick");
  PrepareRetry();
  // Set before StartSong, so that the new run already finds it.
  CurrentSide().easy = true;
  DataManager::ModeFailData();
  StartSong(GameManager::Instance().curSong);
}

void RevivePanel::PrepareRetry() {
  PlayInterfaceSound(MusicName::confirmMenu);
  ReiveInit();
  // A retry marks the week as failed, while a revive goes on without doing so.
  MarkWeekFailed();
}

void RevivePanel::ClossPevivePanel() {
  if (BeginLeaving()) GiveUp();
}
