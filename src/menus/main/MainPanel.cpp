/*
 * Shows story, chapters or free play on one screen, chosen from two flags in the save each time
 * the panel is enabled. Song tabs refill a single list, while bottom tabs fade whole views in and
 * out. Starting a week runs testStory, NewPlay and startGame in turn, with the song handed over in
 * GameManager's curSong. While the panel is enabled, a DataRefresh event redraws the coins and
 * offers the check-in again; the banner listeners, added in Awake, are not dropped on a hide.
 */
#include "menus/main/MainPanel.h"

#include "engine/host/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/GameStrings.h"
#include "foundation/scenes/LoadScene.h"
#include "menus/PanelCalls.h"
#include "menus/freeplay/SongItem.h"
#include "menus/freeplay/SongScroll.h"
#include "play/catalogue/JsonSong.h"
#include "play/flow/PlayController.h"
#include "play/flow/SongStart.h"
#include "services/network/NetworkTool.h"

namespace {

// By tab. The first has every song, and the third no list of its own.
constexpr std::array kSeries{"",
                             "new",
                             "",
                             "other",
                             "impostorFree1",
                             "impostorFree2",
                             "impostorFree3",
                             "impostorFree4",
                             "impostorFree5",
                             "impostorFree6",
                             "impostorFree7"};
// onTypeBtn tests for this tab before any lookup, so choosing it moves the tab marks but leaves
// the former songs in the list.
constexpr int kTabWithoutList = 2;
// Indexed by the place of a tab in the bottom row, so a row with more tabs than views would make
// `at` throw in onViewBtn.
constexpr std::array kViews{"bg/home", "bg/skin", "bg/background"};
constexpr int kComingView = 2;

constexpr float kBannerHeight = 100;
constexpr float kTabSwell = 1.2f;
// Once this week is cleared, the finale takes the place of a song that has been played.
constexpr int kWeekBeforeFinale = 7;
constexpr int kSongBeforeFinale = 1097;
constexpr int kFinale = 1098;

void ShowTab(const Object& tab, bool chosen) {
  tab.Child("on").SetActive(chosen);
  tab.Child("off").SetActive(!chosen);
}

void BounceIcon(const Object& tab) {
  Object& icon = tab.Child("icon");
  tween::Scale(icon, kTabSwell, 0.1f).Then([&icon] { tween::Scale(icon, 1, 0.1f); });
}

// The result points into DataManager's own lists, or is null when the catalogue has no songs for
// that series. A type outside kSeries throws.
const std::vector<SongRef>* SongsOfTab(int type) {
  if (type == 0) return &DataManager::SongList;
  const auto series = DataManager::SeriesSongDict.find(kSeries.at(type));
  return series == DataManager::SeriesSongDict.end() ? nullptr : &series->second;
}

// Only the dates are compared, so 23:50 and then 00:10 the next morning count as two days, though
// twenty minutes apart. A new day allows the daily box video again. The changes stay in memory
// here; some later save has to write them.
void NoteNewDay(DateTime lastRewardDay, DateTime now) {
  if (now.Date() == lastRewardDay.Date()) return;
  SaveData::Instance().rewardTime = now.ToString();
  SaveData::Instance().isWatchDailyBoxVideo = false;
  GameManager::Instance().isOpenGameToday = true;
}

// The week's current place gives a song id from the story table. The id is swapped only when three
// things hold: it is 1097, week 7 is all clear, and 1097 itself has a rating other than 0. Then
// 1098 is returned; with a rating of 0, the answer is still 1097.
int CurrentSongOfWeek(SaveData& state) {
  const int place = state.StoryMapDic.at(state.currmap).currmaplevel;
  const int id = JsonSong::instance->storysongitem.at(state.currmap).at(place).songid;
  const bool isFinaleDue = id == kSongBeforeFinale && state.StoryMapDic.at(kWeekBeforeFinale).IsAllClear &&
                           state.StorySongitem[std::to_string(id)].HightRating != 0;
  return isFinaleDue ? kFinale : id;
}

void Open(UIType panel, bool animated) { UIManager::Instance().ShowPanel(panel, animated); }

void OpenWithSound(UIType panel, bool animated) {
  PlayInterfaceSound(MusicName::scrollMenu);
  Open(panel, animated);
}

}  // namespace

void MainPanel::Describe(Schema<MainPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("Coin_txt", &MainPanel::Coin_txt);
  schema.Field("title", &MainPanel::title_);
  schema.Field("bgImg", &MainPanel::bgImg);
  schema.Field("BannerMask", &MainPanel::BannerMask);
  schema.Field("StoryModel", &MainPanel::StoryModel);
  schema.Field("FreeModel", &MainPanel::FreeModel);
  schema.Field("OtherStoryModel", &MainPanel::OtherStoryModel);
  schema.Field("songScroll", &MainPanel::songScroll);
  schema.Field("songListBox", &MainPanel::songListBox);
  schema.Field("typeBtnObj", &MainPanel::typeBtnObj);
  schema.Field("bottomBtnObj", &MainPanel::bottomBtnObj);
  schema.Field("redpoint", &MainPanel::redpoint);
  schema.Field("adButton", &MainPanel::adButton);
  schema.Handler("ShowCheckInPanel", &MainPanel::ShowCheckInPanel);
  schema.Handler("onTypeBtn", &MainPanel::onTypeBtn);
  schema.Handler("onTypeBtnDown", &MainPanel::onTypeBtnDown);
  schema.Handler("onTypeBtnUp", &MainPanel::onTypeBtnUp);
  schema.Handler("showTypeSound", &MainPanel::showTypeSound);
  schema.Handler("onViewBtn", &MainPanel::onViewBtn);
  schema.Handler("testStory", &MainPanel::testStory);
  schema.Handler("onRewardBtn", &MainPanel::onRewardBtn);
  schema.Handler("onSettingBtn", &MainPanel::onSettingBtn);
  schema.Handler("onSkinBtn", &MainPanel::onSkinBtn);
  schema.Handler("onCoinShopBtn", &MainPanel::onCoinShopBtn);
  schema.Handler("onMoreGameBtn", &MainPanel::onMoreGameBtn);
  schema.Handler("closs", &MainPanel::closs);
}

void MainPanel::Awake() {
  // Read before any banner event can move the box, because MakeRoomForBanner measures from this
  // value each time instead of from the box's present edge.
  if (songListBox) songListBottom = songListBox->OffsetMin().y;
  // A saved time that can't be parsed becomes the default date, which NoteNewDay then takes for an
  // earlier day.
  const DateTime lastRewardDay = DateTime::TryParse(SaveData::Instance().rewardTime).value_or(DateTime());
  // On the panel manager, so that the answer still comes when the player has left this screen.
  UIManager::Instance().StartRoutine(
      NetworkTool::GetNetDateTime([lastRewardDay](DateTime now) { NoteNewDay(lastRewardDay, now); }));
  EventManager<GameEvent>::AddListener(GameEvent::BannerShow, this,
                                       [this] { MakeRoomForBanner(kBannerHeight); });
  EventManager<GameEvent>::AddListener(GameEvent::BannerHide, this, [this] { MakeRoomForBanner(0); });
}

void MainPanel::Start() {
  BannerMask->SetActive(true);
  // The shift is relative to the present position, so running this twice would move the background
  // by 40.
  bgImg->SetAnchoredPosition(bgImg->AnchoredPosition() + Vec2(0, 20));
}

void MainPanel::OnEnable() {
  const SaveData& state = SaveData::Instance();
  // Story wins whenever IsFreeMode is off, whatever IsOtherStoryMode says. Chapters need both
  // flags on, and free play needs the first on and the second off.
  const bool isStory = !state.IsFreeMode;
  const bool isChapters = !isStory && state.IsOtherStoryMode;
  // testStory may have left the button disabled, so each showing begins with it enabled.
  adstart();
  EventManager<DataEvent>::AddListener(DataEvent::DataRefresh, this, [this] {
    ShowTxt();
    CheckInPanel();
  });
  ShowTxt();
  title_->SetText(isStory ? "Story" : isChapters ? "Chapters" : "Free Play");
  // The map zooms with two fingers.
  Service<Input>().SetMultiTouch(isStory);
  if (isStory) onViewBtn(0);
  StoryModel->SetActive(isStory);
  FreeModel->SetActive(!isStory && !isChapters);
  OtherStoryModel->SetActive(isChapters);
}

void MainPanel::OnDisable() { EventManager<DataEvent>::RemoveListener(this); }

void MainPanel::ShowTxt() { Coin_txt->SetText(std::to_string(SaveData::Instance().coin)); }

// The template's layout already allows for the banner, hence the subtraction. A height of 100 puts
// the list's lower edge back at songListBottom, and 0 drops it 100 below that, into the space the
// banner has left. The bottom tabs simply sit at the given height.
void MainPanel::MakeRoomForBanner(float height) {
  if (bottomBtnObj) bottomBtnObj->Get<RectTransform>().SetAnchoredPosition({0, height});
  if (songListBox)
    songListBox->SetOffsetMin({songListBox->OffsetMin().x, songListBottom + height - kBannerHeight});
}

void MainPanel::InitIntoFree() { ShowSongs(DataManager::SongList); }

// SongItem::songDataList has to change together with the scroll, so that the rows and the shared
// list describe the same songs. The event carries the new count.
void MainPanel::ShowSongs(const std::vector<SongRef>& songs) {
  songScroll->initScroll(songs, 0);
  SongItem::songDataList = songs;
  EventManager<DataEvent, int>::PostNotification(DataEvent::TypeBtn, this, static_cast<int>(songs.size()));
}

void MainPanel::onTypeBtn(int type) {
  showTypeSound();
  if (type == currentType) return;
  if (type != kTabWithoutList) {
    const std::vector<SongRef>* songs = SongsOfTab(type);
    // Leaves before anything has changed, so the former tab stays marked and its songs stay
    // listed.
    if (!songs) return;
    ShowSongs(*songs);
  }
  // The exchange hands back the former tab to be switched off and records the new one in the same
  // step.
  ShowTab(typeBtnObj->Child(std::exchange(currentType, type)), false);
  ShowTab(typeBtnObj->Child(type), true);
  BounceIcon(typeBtnObj->Child(type));
}

void MainPanel::onTypeBtnDown(Handle<Object> obj) { tween::Scale(*obj, kTabSwell, 0.2f); }
void MainPanel::onTypeBtnUp(Handle<Object> obj) { tween::Scale(*obj, 1, 0.2f); }
void MainPanel::showTypeSound() { PlayInterfaceSound(MusicName::scrollMenu); }

// The views are never deactivated, only made transparent. Pointer blocking has to be switched
// along with the alpha, or an invisible view could still catch presses meant for the chosen one.
// The tab with nothing to show yet only raises a tip, and the present view stays.
void MainPanel::onViewBtn(int id) {
  if (id == kComingView) return UIManager::Instance().ShowTip(std::string(GameStrings::comeSoon), 1.5f);
  if (!bottomBtnObj) return;
  for (int tab = 0; tab < bottomBtnObj->ChildCount(); ++tab) {
    ShowTab(bottomBtnObj->Child(tab), tab == id);
    CanvasGroup& view = Owner().Child(kViews.at(tab)).Get<CanvasGroup>();
    view.SetAlpha(tab == id ? 1 : 0);
    view.blocksPointers = tab == id;
  }
  BounceIcon(bottomBtnObj->Child(id));
}

void MainPanel::testStory() {
  SaveData& state = SaveData::Instance();
  state.StoryMapDic.at(state.currmap).IsNewMap = true;
  PlayInterfaceSound(MusicName::confirmMenu);
  // Must be set before NewPlay, since startGame reads curSong. An id that the catalogue lacks
  // makes `at` throw.
  GameManager::Instance().curSong = DataManager::SongDataList.at(CurrentSongOfWeek(state));
  if (adButton) {
    // Two seconds without the button keep a double press from starting the song twice.
    adButton->SetInteractable(false);
    After(2, [this] { adstart(); });
  }
  NewPlay();
  // NewPlay saves before it starts the song, so this second save is the one that records the
  // Islock mark set in startGame.
  DataManager::SaveGameDataToJson();
}

void MainPanel::adstart() {
  if (adButton) adButton->SetInteractable(true);
}

void MainPanel::NewPlay() {
  DataManager::SaveGameDataToJson();
  startGame();
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
  PlayInterfaceSound(MusicName::unlock);
}

void MainPanel::startGame() {
  // checkNet returns true when the network is missing. The offline panel then opens instead,
  // before the music or the save has been touched.
  if (PlayController::checkNet()) return Open(UIType::OFFNET, true);
  AudioManager::Instance->StopBGM();
  PlayInterfaceSound(MusicName::confirmMenu);
  SaveData::Instance().StorySongitem[GameManager::Song().SongID].Islock = true;
  StartSong(GameManager::Instance().curSong);
}

// Applies to free play alone, and runs again on every DataRefresh. A save that has day 0 is moved
// to day 1; if day 1 is unclaimed, the mark is lit and the check-in opens by itself, provided
// there is a network.
void MainPanel::CheckInPanel() {
  SaveData& state = SaveData::Instance();
  if (!state.IsFreeMode || state.IsOtherStoryMode) return;
  if (state.CheckInOnlineday == 0) state.CheckInOnlineday = 1;
  if (!redpoint) return;
  // Once the last day is claimed there is nothing more to offer, so the whole entry goes, not just
  // its mark.
  if (PlayController::IsCheckInClaimed(kCheckInDays)) return redpoint->Parent()->SetActive(false);
  const bool isDue = !PlayController::IsCheckInClaimed(state.CheckInOnlineday);
  redpoint->SetActive(isDue);
  if (isDue && !PlayController::checkNet()) Open(UIType::CHECKIN, true);
}

void MainPanel::ShowCheckInPanel() {
  // A press gets an answer even without a network, unlike CheckInPanel, which then stays quiet.
  Open(PlayController::checkNet() ? UIType::OFFNET : UIType::CHECKIN, true);
}
void MainPanel::onRewardBtn() { OpenWithSound(UIType::REWARD, true); }
void MainPanel::onSettingBtn() { OpenWithSound(UIType::SETTING, false); }
void MainPanel::onSkinBtn() { OpenWithSound(UIType::SKIN, false); }
void MainPanel::onCoinShopBtn() { Open(UIType::COINSHOP, true); }

void MainPanel::onMoreGameBtn() {
  Open(UIType::MOREGAME, true);
  SendAnalytics("_ShowMoreGamePanel");
}

void MainPanel::closs() {
  PlayInterfaceSound(MusicName::cancelMenu);
  LoadScene::Instance->MainSceneToStart();
}
