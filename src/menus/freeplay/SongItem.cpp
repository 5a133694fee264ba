/*
 * Turns a list entry into a song row or a promotion tile, and starts the row's song on a tap.
 * FreeEntryAt decides which it is from the size of the shared songDataList, while a row given a
 * song by ShowSong keeps that song through later updates. A tap claims starting_ on behalf of all
 * rows; Begin then plays the sound, hands the song to StartSong and gives the claim back.
 */
#include "menus/freeplay/SongItem.h"

#include <algorithm>
#include <cctype>

#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/ui/UIManager.h"
#include "menus/PanelCalls.h"
#include "menus/freeplay/FreeEntries.h"
#include "online/promo/AppIcon.h"
#include "play/flow/PlayController.h"
#include "play/flow/SongStart.h"

void SongItem::Describe(Schema<SongItem>& schema) {
  schema.Field("playBtn", &SongItem::playBtn);
  schema.Field("songNameTxt", &SongItem::songNameTxt);
  schema.Field("peopleImg", &SongItem::peopleImg);
  schema.Field("btnObj", &SongItem::btnObj);
  schema.Field("promoObj", &SongItem::promoObj);
  schema.Field("infoObj", &SongItem::infoObj);
  schema.Field("appIcon", &SongItem::appIcon);
  schema.Field("adButton", &SongItem::adButton);
  schema.Handler("OnClikPlay", &SongItem::OnClikPlay);
}

void SongItem::OnEnable() {
  if (adButton) adButton->SetEnabled(true);
  EventManager<DataEvent>::AddListener(DataEvent::DataRefresh, this, [this] { updateItem(index); });
}

void SongItem::OnDisable() {
  EventManager<DataEvent>::RemoveListener(this);
  // Begin may not reach its end once the row is disabled, and a claim left behind would block the
  // other rows. Only the row that holds the claim may clear it.
  if (starting_.Get() == this) starting_ = nullptr;
}

void SongItem::init(int entry, const std::vector<SongRef>& scrollList) {
  songDataList = scrollList;
  updateItem(entry);
}

void SongItem::updateItem(int entry) {
  // Kept even for a row with its own song, since the DataRefresh listener passes it in again.
  index = entry;
  if (ownSong_) return Draw(ownSong_);
  const FreeEntry shown = FreeEntryAt(entry, static_cast<int>(songDataList.size()));
  isPromo = shown.isPromo;
  promoObj->SetActive(isPromo);
  infoObj->SetActive(!isPromo);
  if (isPromo) {
    promoIndex = shown.promoIndex;
    // Tiles are numbered from 1, while the icon is given a number from 0.
    appIcon->init(promoIndex - 1);
    return;
  }
  songIndex = shown.songIndex;
  // An entry past the end of the list throws here: with ten songs the last entry is 11, and entry
  // 12 would ask for song 10.
  Draw(songDataList.at(songIndex));
}

void SongItem::ShowSong(SongRef song) {
  ownSong_ = std::move(song);
  isPromo = false;
  promoObj->SetActive(false);
  infoObj->SetActive(true);
  Draw(ownSong_);
}

void SongItem::Draw(SongRef song) {
  songData = std::move(song);
  songid = songData->Id();

  std::string name = songData->SongName;
  // The letter is taken as unsigned because toupper is undefined for the negative values a plain
  // char can hold.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
  songNameTxt->SetText(std::move(name));
  // When no icon is found, the row keeps the picture it had.
  if (const auto icon = Service<Resources>().Find<Sprite>("GameBgUI/icon/icon-" + songData->Player2)) {
    peopleImg->SetSprite(icon);
  }
  refreshUI();
}

void SongItem::refreshUI() {
  for (Object* mark : btnObj->Children()) mark->SetActive(mark->Name() == "free");
}

void SongItem::OnClikPlay() {
  if (starting_) return;
  // A true result leads to the offline panel. The claim is not taken yet, so the player can tap
  // again afterwards.
  if (PlayController::checkNet()) {
    UIManager::Instance().ShowPanel(UIType::OFFNET, true);
    return;
  }
  starting_ = this;
  StartRoutine(Begin(songData));
}

// The song is fixed at the tap, since the row may be handed another meanwhile.
Routine SongItem::Begin(SongRef song) {
  AudioManager::Instance->StopBGM();
  co_await EndOfFrame();
  PlayInterfaceSound(MusicName::confirmMenu);
  co_await Seconds(0.1);
  OnPlay(song);
  // By then the loading panel covers the list, or the start has come to nothing.
  co_await Seconds(1);
  starting_ = nullptr;
}

void SongItem::OnPlay(const SongRef& song) {
  SendAnalytics("FreeStyle_song_" + song->SongName, "play");
  StartSong(song);
}
