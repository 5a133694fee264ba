/*
 * Runs one week row: it shows the row's current song, starts it, and unlocks the row for coins or
 * a video. GetData has to come first, since the storage keys and song lookups rest on what it
 * copies from the chapter row. A redraw loads the stored progress and then settles which child of
 * `Btn` is visible. A tap on play takes a lock shared by the rows, and after a short delay OnPlay
 * releases it, records the row in SaveData and starts the song.
 */
#include "menus/chapters/StoryItem.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/GameStrings.h"
#include "foundation/records/SaveData.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/ui/UIManager.h"
#include "menus/PanelCalls.h"
#include "play/flow/PlayController.h"
#include "play/flow/SongStart.h"

namespace {

// Children of `Btn`. The names are the chapter file's, and say the opposite of what they seem to.
constexpr std::string_view kStartControl = "lock";
constexpr std::string_view kWaitingMark = "clear";

// Rows below this id keep their progress under their week's text.
constexpr int kFirstRowKeyedById = 20;
constexpr float kBarPerSong = 65;

}  // namespace

void StoryItem::Describe(Schema<StoryItem>& schema) {
  schema.Field("CurSongImage", &StoryItem::CurSongImage);
  schema.Field("CurSong_Week", &StoryItem::CurSong_Week);
  schema.Field("CurSong_Name", &StoryItem::CurSong_Name);
  schema.Field("price", &StoryItem::price);
  schema.Field("ClearImg", &StoryItem::ClearImg);
  schema.Field("Btn", &StoryItem::Btn);
  schema.Field("proshow", &StoryItem::proshow);
  schema.Field("icongroud", &StoryItem::icongroud);
  schema.Field("iconSlot", &StoryItem::iconSlot);
  schema.Handler("OnClikPlay", &StoryItem::OnClikPlay);
  schema.Handler("ConnectPlay", &StoryItem::ConnectPlay);
  schema.Handler("PlayGame", &StoryItem::PlayGame);
  schema.Handler("CoinBtn", &StoryItem::CoinBtn);
  schema.Handler("WatchAdBtn", &StoryItem::WatchAdBtn);
}

void StoryItem::GetData(const StoryGroundData& row) {
  All_ThisItem_ID = row.songid;
  SongCout = static_cast<int>(row.songid.size());
  StoryItemId = row.id;
  group = row.group;
  unlockType = row.unlockType;
  unlockNum = row.unlockNum;
  // Set before SongItemReshUI, because Key reads this label for rows with low ids.
  CurSong_Week->SetText(row.week);
  price->SetText(std::to_string(unlockNum));

  // The bar spans the gaps between songs: three songs give 2 * 65 = 130, and a single one gives 0.
  proshow->SetSize({(SongCout - 1) * kBarPerSong, proshow->Size().y});
  for (int index = 0; index < SongCout; ++index) {
    const auto icon = Service<Resources>().Find<Sprite>("GameBgUI/icon/icon-" + SongAt(index)->Player2);
    iconSlot->Instantiate(&*icongroud).Get<Image>().SetSprite(icon);
  }
  // Without an unlock type the row is open from the start. Otherwise the type is itself the name
  // of the child to show.
  ShowControl(unlockType.empty() ? kStartControl : unlockType);
  SongItemReshUI();
}

SongRef StoryItem::SongAt(int index) const {
  return DataManager::SongDataList.at(ParseInt(All_ThisItem_ID.at(index)));
}

// Row 7 with the week text "WEEK 1" yields "StroyMode_WEEK 1_IsClear", and row 25 yields
// "StroyMode_25_IsClear". Any change to this format, its spelling included, would cut players off
// from their stored progress.
std::string StoryItem::Key(std::string_view name) const {
  const std::string row =
      StoryItemId < kFirstRowKeyedById ? CurSong_Week->Text() : std::to_string(StoryItemId);
  return fmt::format("StroyMode_{}_{}", row, name);
}

// A value that was never stored keeps what the member holds now, so a new row starts from its
// defaults.
void StoryItem::LoadStroyData() {
  const auto stored = [this](std::string_view name, int current) {
    return Service<Preferences>().HasKey(Key(name)) ? PlayerPrefsProxy::GetInt(Key(name)) : current;
  };
  IsClear = stored("IsClear", IsClear) == 1;
  // Guards against a list that has become shorter since the save: with three songs, a stored 5
  // becomes 2. The bounds need at least one song, and ReadChapters drops week rows that have none.
  SongIndex = std::clamp(stored("SongIndex", SongIndex), 0, SongCout - 1);
  IsUnlock = stored("IsUnlock", IsUnlock) == 1;
}

// IsUnlock is not among these, as Unlock stores it at the purchase.
void StoryItem::SaveStroyData() {
  const Preferences::Transaction whole(Service<Preferences>());
  PlayerPrefsProxy::SetInt(Key("IsClear"), IsClear);
  PlayerPrefsProxy::SetInt(Key("SongIndex"), SongIndex);
}

void StoryItem::SongItemReshUI() {
  LoadStroyData();
  const SongRef song = SongAt(SongIndex);
  if (const auto& atlas = DataManager::songAtlas)
    CurSongImage->SetSprite(atlas->Find("home_ui_cover_" + song->StageName()));
  CurSong_Name->SetText(ToUpper(song->SongName));
  ClearImg->SetActive(IsClear);
  // A single song would mean a division by zero, so its bar is simply empty or full. With four
  // songs, index 1 fills a third.
  const float progress = SongCout > 1 ? static_cast<float>(SongIndex) / (SongCout - 1) : IsClear;
  proshow->Owner().Child("value").Get<Image>().SetFillAmount(progress);
  // A stored unlock overrides the control that the unlock type had chosen.
  if (IsUnlock) ShowControl(kStartControl);
}

void StoryItem::AllReshUI(const std::vector<Handle<StoryItem>>& rows) {
  SongItemReshUI();
  if (unlockType != kWaitingMark) return;
  // A row of group 3 waits for the first row of group 2. The sum is made in 64 bits, so that the
  // largest int cannot overflow.
  const auto before =
      std::ranges::find_if(rows, [this](const auto& row) { return row->group + 1LL == group; });
  if (before == rows.end()) return Log::Info("No StoryItem with tag 'you' found.");
  // Reads the flag that the earlier row last loaded, not the store, so that row must be refreshed
  // first for a new clear to count.
  if ((*before)->IsClear) ShowControl(kStartControl);
}

void StoryItem::ShowControl(std::string_view name) {
  // Hides the other children, and hides them all when the name matches none.
  for (Object* control : Btn->Children()) control->SetActive(control->Name() == name);
}

void StoryItem::OnClikPlay() {
  // While one row is about to start, taps on this or another row are ignored.
  if (starting_) return;
  PlayInterfaceSound(MusicName::confirmMenu);
  AudioManager::Instance->StopBGM();
  // True means that there is no network. The lock is taken only after this check, so a refusal
  // leaves the rows usable.
  if (PlayController::checkNet()) {
    UIManager::Instance().ShowPanel(UIType::OFFNET, true);
    return;
  }
  starting_ = this;
  After(0.1, [this] { OnPlay(); });
}

void StoryItem::OnDisable() {
  // A row hidden during the delay gives up the lock, or the others would stay blocked. The
  // comparison keeps it from releasing another row's.
  if (starting_.Get() == this) starting_ = nullptr;
}

void StoryItem::OnPlay() {
  starting_ = nullptr;
  const SongRef song = SongAt(SongIndex);
  SendAnalytics("StoryMode_" + song->SongName, "play");
  song->Difficulty = "-hard";
  SaveData::Instance().storyItem = this;
  StartSong(song);
}

void StoryItem::ConnectPlay() {
  if (!PlayController::checkNet()) return OnPlay();
  LoadScene::Instance->LoadMainScene();
  UIManager::Instance().ShowPanel(UIType::OFFNET, true);
}

void StoryItem::CoinBtn() {
  int& coin = SaveData::Instance().coin;
  if (coin < unlockNum) {
    PlayInterfaceSound(MusicName::scrollMenu);
    return UIManager::Instance().ShowTip(std::string(GameStrings::LackOfCoin), 1.5f);
  }
  // Changes the balance in memory only. Unlock saves it together with the row.
  coin -= unlockNum;
  Unlock();
}

void StoryItem::WatchAdBtn() {
  RequestRewardedVideo(*this, "UnlockSongVideo", "", [this] { Unlock(); });
}

void StoryItem::Unlock() {
  // One commit, so that the coins never go without the row.
  Preferences::Transaction purchase(Service<Preferences>());
  // Only the store is written here. The member follows when SongItemReshUI loads it again below,
  // which also brings up the start control.
  PlayerPrefsProxy::SetInt(Key("IsUnlock"), 1);
  DataManager::SaveGameDataToJson();
  purchase.Commit();

  PlayInterfaceSound(MusicName::unlock);
  SongItemReshUI();
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
}
