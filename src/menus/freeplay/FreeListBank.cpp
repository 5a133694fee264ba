/*
 * Rebuilds the list when a TypeBtn event brings a song count, or from Start with the shared list
 * if none has come. Boxes enter themselves in boxs as they show an entry, and OnCentered looks the
 * centred entry up there to fill in the details. The count passed to Rebuild must match
 * SongItem::songDataList, because the rows work out their content from that list.
 */
#include "menus/freeplay/FreeListBank.h"

#include <cmath>

#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "menus/freeplay/FreeEntries.h"
#include "menus/freeplay/SongItem.h"

namespace {

constexpr int kFirstCentre = 2;
constexpr int kDuetSong = 1114;

std::string PictureOf(const SongData& song) {
  // The tags are tested first, so they win over both the special song and the Player2 name.
  if (song.tag == "other" || song.tag == "new" || song.tag == "Brainrot-Animals") return "other";
  return song.Id() == kDuetSong ? "charle" : song.Player2;
}

}  // namespace

void FreeListBank::Describe(Schema<FreeListBank>& schema) {
  schema.Field("_list", &FreeListBank::_list);
  schema.Field("ratingtxt", &FreeListBank::ratingtxt);
  schema.Field("scoretxt", &FreeListBank::scoretxt);
  schema.Field("Player2", &FreeListBank::Player2);
  schema.Field("marker", &FreeListBank::marker);
  schema.Handler("OnCentered", &FreeListBank::OnCentered);
}

void FreeListBank::Awake() {
  EventManager<DataEvent, int>::AddListener(DataEvent::TypeBtn, this, [this](int count) { Rebuild(count); });
}

// The main screen may have filled the view before it was first shown.
void FreeListBank::Start() {
  if (count_ > 0) return;
  if (SongItem::songDataList.empty()) SongItem::songDataList = DataManager::SongList;
  Rebuild(static_cast<int>(SongItem::songDataList.size()));
}

void FreeListBank::Rebuild(int songCount) {
  // Cleared before Initialize, so that no entry of the old list is taken for one of the new.
  boxs.clear();
  count_ = FreeEntryCount(songCount);
  marker->SetActive(count_ > 0);
  _list->Initialize();
  _list->Center(kFirstCentre);
}

void FreeListBank::OnCentered() {
  const std::optional<int> entry = _list->CenteredEntry();
  const auto box = entry ? boxs.find(*entry) : boxs.end();
  // With nothing centred, or no box registered for the entry yet, the details stay as they are.
  if (box == boxs.end()) return;
  const SongItem& row = box->second->Get<SongItem>();
  // A tile's songData is null or left over from an earlier song, so it must not reach ShowDetails.
  if (row.isPromo) {
    ratingtxt->SetText("");
    scoretxt->SetText("");
    return;
  }
  ShowDetails(*row.songData);
}

void FreeListBank::ShowDetails(const SongData& song) {
  const auto& records = SaveData::Instance().StorySongitem;
  const auto found = records.find(song.SongID);
  const StorySongSingleItem best = found == records.end() ? StorySongSingleItem{} : found->second;
  // The rating is stored as a share: 0.875 is shown as 88%.
  ratingtxt->SetText(fmt::format("RATING:{}%", std::lround(best.HightRating * 100)));
  scoretxt->SetText(fmt::format("SCORE:{}", best.HightScore));
  Player2->SetSprite(Service<Resources>().Find<Sprite>("FreeBg/" + PictureOf(song)));
}

void FreeListBox::ShowContent(int content) {
  Owner().GetInParents<FreeListBank>().boxs[content] = &Owner();
  auto& row = Owner().Get<SongItem>();
  row.updateItem(content);
  row.cirindex = content;
}
