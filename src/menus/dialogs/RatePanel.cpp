/*
 * Runs one dialog in two modes, chosen through SetIsExit: a request for a rating, or a question
 * before quitting. That call picks the layout and, for a player who has not rated, binds
 * `starsBtn` to that layout's stars and animates them. A touched star settles the rating and
 * closes the dialog. OnDisable then lets the next queued panel show and saves the game data, so
 * changes to the rating state have to be made before that.
 */
#include "menus/dialogs/RatePanel.h"

#include <cstdlib>

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "menus/PanelCalls.h"
#include "services/network/NetworkTool.h"

namespace {

void StampRateDate() { SaveData::Instance().rateDate = NetworkTool::DeviceTime(); }

}  // namespace

void RatePanel::Describe(Schema<RatePanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("starsSp", &RatePanel::starsSp);
  schema.Field("rateNode", &RatePanel::rateNode);
  schema.Field("adNode", &RatePanel::adNode);
  schema.Field("adExitNode", &RatePanel::adExitNode);
  schema.Field("closeBtn", &RatePanel::closeBtn);
  schema.Field("exitText", &RatePanel::exitText);
  schema.Field("notText", &RatePanel::notText);
  schema.Field("cancelObj", &RatePanel::cancelObj);
  schema.Handler("StarTouch", &RatePanel::StarTouch);
  schema.Handler("RateUs", &RatePanel::RateUs);
  schema.Handler("CloseClick", &RatePanel::CloseClick);
  schema.Handler("NoNowClick", &RatePanel::NoNowClick);
  schema.Handler("Exit", &RatePanel::Exit);
}

void RatePanel::SetIsExit(bool value) {
  isExit = value;
  if (exitText) exitText->Owner().SetActive(false);
  if (notText) notText->Owner().SetActive(false);
  if (cancelObj) cancelObj->SetActive(false);

  const bool rated = SaveData::Instance().isRate;
  rateNode->SetActive(!isExit);
  adExitNode->SetActive(isExit && !rated);
  if (isExit) {
    if (rated) adNode->SetActive(true);
    // A player who has rated sees the first three children, and one who has not keeps only child
    // 0. In the second case the node itself is left as it was.
    for (int child = 0; child < 3; ++child) adNode->Child(child).SetActive(rated || child == 0);
  } else {
    adNode->SetActive(false);
    // The date is stamped on opening as well as on closing, so it is set even if the dialog is
    // never answered.
    StampRateDate();
  }
  if (!rated) TwinkleStars(isExit ? *adExitNode : *rateNode);
}

void RatePanel::TwinkleStars(const Object& layout) {
  for (int index = 0; index < kStars; ++index) {
    // The handle may still point to a star of the other layout, whose animation would go on
    // calling LightStar for this index.
    if (starsBtn[index]) tween::Kill(*starsBtn[index]);
    Object& star = layout.Child(fmt::format("Button{}", index + 1));
    starsBtn[index] = star;
    star.SetLocalScale(Vec3(1));
    LightStar(index, false);
    // The stars light up one by one and go out together. Star 0 is lit at 0.5 + 0.1 = 0.6 seconds
    // and waits 0.7, star 4 is lit at 1.0 and waits 0.3, so both begin to shrink at 1.3.
    tween::Sequence(star)
        .Wait(0.5f + 0.1f * index)
        .Append(tween::Scale(star, 1.2f, 0.1f).Eased(Ease::OutBack))
        .Call([this, index] { LightStar(index, true); })
        .Wait(0.3f + 0.1f * (kStars - 1 - index))
        .Append(tween::Scale(star, 1, 0.08f))
        .Call([this, index] { LightStar(index, false); });
  }
}

void RatePanel::LightStar(int index, bool lit) { starsBtn[index]->Get<Image>().SetSprite(starsSp[lit]); }

void RatePanel::StarTouch(int num) {
  PlayInterfaceSound(MusicName::scrollMenu);
  starNum = num;
  for (int index = 0; index < kStars; ++index) {
    // Stops the twinkling first, or its later steps would repaint the choice. A touch on 3 lights
    // the stars 0 to 2.
    tween::Kill(*starsBtn[index]);
    LightStar(index, index < starNum);
  }
  // Only the full five open the store page. Fewer get a word of thanks, and either way the player
  // counts as having rated.
  starNum < kStars ? UIManager::Instance().ShowTip("Thank you!", 1.5f) : RateUs();
  SaveData::Instance().isRate = true;
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
  CloseClick();
}

void RatePanel::RateUs() { OpenStorePage(); }

void RatePanel::CloseClick() {
  // Closing the exit dialog leaves the date alone, so it does not pass for a rating request.
  if (!isExit) StampRateDate();
  UIManager::Instance().HidePanel(UIType::RATE, true);
}

void RatePanel::AndroidKeyBack() {
  if (isCanKeyBack) CloseClick();
}

void RatePanel::NoNowClick() {
  StampRateDate();
  UIManager::Instance().HidePanel(UIType::RATE, false);
  World::Current().Quit(EXIT_SUCCESS);
}

void RatePanel::Exit() {
  Log::Info("Call function applicatoin.Quit()");
  World::Current().Quit(EXIT_SUCCESS);
}

void RatePanel::OnDisable() {
  // At the end of the run the panel root is on its way out too.
  if (!Owner().IsDoomed()) UIManager::Instance().ShowQueuePanel();
  // Outside the check above, so the data is also saved when the run is ending.
  DataManager::SaveGameDataToJson();
}
