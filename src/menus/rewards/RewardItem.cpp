/*
 * Draws one check-in row from the saved state and records its claim. The marks are worked out
 * afresh whenever the row is enabled or a DataRefresh arrives, so the row keeps no claim state of
 * its own. A claim posts that same event, which lets the other rows react to it.
 */
#include "menus/rewards/RewardItem.h"

#include "engine/motion/animator/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/ui/UIManager.h"
#include "menus/rewards/CheckInRules.h"

void RewardItem::Describe(Schema<RewardItem>& schema) {
  schema.Field("songid", &RewardItem::songid);
  schema.Field("NeedOnlineDay", &RewardItem::NeedOnlineDay);
  schema.Field("Onre", &RewardItem::Onre);
  schema.Field("Offre", &RewardItem::Offre);
  schema.Field("songname", &RewardItem::songname);
  schema.Field("lvgou", &RewardItem::lvgou);
  schema.Handler("GetReward", &RewardItem::GetReward);
}

// For the whole run, so that a hidden panel is up to date when it shows again.
void RewardItem::Awake() {
  EventManager<DataEvent>::AddListener(DataEvent::DataRefresh, this, [this] { initItem(); });
  ShowName();
}

void RewardItem::initItem() {
  const CheckInRowMarks marks = MarksOfCheckInRow(SaveData::Instance(), songid, NeedOnlineDay);
  Onre->SetActive(marks.canClaim);
  Offre->SetActive(marks.claimed);
}

void RewardItem::ShowName() {
  // An id missing from the song list leaves the label's text as it was.
  const auto song = DataManager::SongDataList.find(songid);
  if (song != DataManager::SongDataList.end()) songname->SetText(song->second->SongName);
}

void RewardItem::GetReward() {
  // The index operator creates the entry when the song has none yet. The flag must be set before
  // initItem and the refresh below, since both read it back.
  SaveData::Instance().songInfo[std::to_string(songid)].isUnFreelock = true;
  initItem();
  UIManager::Instance().ShowTip("Song unlocked!", 1.5f);
  if (lvgou) lvgou->Play("animation", 0, 0.0f);
  // The row for the next song id, if its day has come, turns claimable through this event.
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
  DataManager::SaveGameDataToJson();
}
