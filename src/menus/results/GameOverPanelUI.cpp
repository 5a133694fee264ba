/*
 * Shows the result of a song, pays its coins, and leads on to a replay, the next song or the main
 * screen. ShowText fills the panel and sets CurCoin, which later decides whether a harder replay
 * is offered. After a win a pointer sweeps along a meter, and the place where the player stops it
 * sets what a rewarded video pays. Replay and next song both go through OnClikPlay, which waits
 * briefly and then reaches StartSong. GameManager's curSong and nextSong carry the choice between
 * these steps, and initSongList must have set nextSong before it is used.
 */
#include "menus/results/GameOverPanelUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "engine/host/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/scenes/LoadScene.h"
#include "menus/PanelCalls.h"
#include "menus/freeplay/SongItem.h"
#include "menus/results/ResultRules.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongStart.h"

namespace {

// The pointer's sweep, in the meter's units: a little beyond both ends of the bar.
constexpr float kPointerLeft = -15;
// From end to end is 590 units, which at 0.75 seconds a sweep makes about 787 units a second.
constexpr float kPointerRight = 575;
constexpr float kSweepSeconds = 0.75f;

constexpr float kCountSeconds = 1;
constexpr double kBannerDelay = 0.1;
constexpr double kVideoIdleSeconds = 2;
constexpr double kPointerRestSeconds = 1;
constexpr double kPlayDelay = 0.1;

// The suggestions come in from the right, one after another.
constexpr float kRowStartX = 800;
constexpr float kRowSeconds = 0.5f;
constexpr float kRowDelay = 0.25f;
constexpr float kRowStagger = 0.05f;

constexpr int kSongAfterTutorial = 1002;

// Adds an entry when the song has none yet, so use it for writing. IsUnlocked searches instead,
// and leaves the save as it is.
SongInfo& InfoOf(const SongData& song) { return SaveData::Instance().songInfo[song.SongID]; }

bool IsUnlocked(const SongData& song) {
  const auto& songs = SaveData::Instance().songInfo;
  const auto found = songs.find(song.SongID);
  return found != songs.end() && found->second.isUnlock;
}

// Means this song's coins, not the player's balance, and holds only after ShowText has set
// CurCoin.
bool HasGold() { return GameManager::Instance().CurCoin > 0; }

}  // namespace

void GameOverPanelUI::Describe(Schema<GameOverPanelUI>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("GoldNum", &GameOverPanelUI::GoldNum);
  schema.Field("coinTxt", &GameOverPanelUI::coinTxt);
  schema.Field("nextBtnObj", &GameOverPanelUI::nextBtnObj);
  schema.Field("getCoinBtnObj", &GameOverPanelUI::getCoinBtnObj);
  schema.Field("songScroll", &GameOverPanelUI::songScroll);
  schema.Field("songContent", &GameOverPanelUI::songContent);
  schema.Field("Pointer", &GameOverPanelUI::Pointer);
  schema.Field("rect", &GameOverPanelUI::rect);
  schema.Field("MoveXGold", &GameOverPanelUI::MoveXGold);
  schema.Field("Get_Gold", &GameOverPanelUI::Get_Gold);
  schema.Field("ScrollObj", &GameOverPanelUI::ScrollObj);
  schema.Field("Again_Tex", &GameOverPanelUI::Again_Tex);
  schema.Field("Again_Tet", &GameOverPanelUI::Again_Tet);
  schema.Field("BGImg", &GameOverPanelUI::BGImg);
  schema.Field("adButton_Next", &GameOverPanelUI::adButton_Next);
  schema.Field("adButton_coin", &GameOverPanelUI::adButton_coin);
  schema.Field("StartValue", &GameOverPanelUI::StartValue);
  schema.Handler("AgainGameBtn", &GameOverPanelUI::AgainGameBtn);
  schema.Handler("onNextBtn", &GameOverPanelUI::onNextBtn);
  schema.Handler("onGetCoinBtn_x3", &GameOverPanelUI::onGetCoinBtn_x3);
  schema.Handler("GoToMain", &GameOverPanelUI::GoToMain);
}

void GameOverPanelUI::OnEnable() {
  GameManager::Instance().isShowInter_GameOver = true;
  const SaveData& state = SaveData::Instance();
  UIManager& panels = UIManager::Instance();
  if (state.isAcceptProctol && panels.IsActive(UIType::MAIN)) panels.HidePanel(UIType::MAIN, false);
  // The move to the main screen closes every panel, this one too, so the main scene is only reached
  // through GoToMain.
  if (AudioManager::Instance) AudioManager::Instance->PlayBGM();
  // Both this and isGetCoinSuccess belong to one showing, so they are cleared each time the panel
  // is enabled.
  isHideInter = false;
  EventManager<GameEvent>::AddListener(GameEvent::HideGameOverInter, this, [this] { isHideInter = true; });
  EventManager<DataEvent>::AddListener(DataEvent::DataRefresh, this, [this] { reFreshUI(); });
  GameManager::IsPlay = false;
  adButton_Next->SetInteractable(true);
  adButton_coin->SetInteractable(true);
  isGetCoinSuccess = false;
  After(kBannerDelay, [] {
    // The terms are read when the delay ends, not when it starts, so an acceptance in between
    // counts. Either of the two flags is enough.
    const SaveData& terms = SaveData::Instance();
    if (!terms.isAcceptProctol && !terms.isAcceptProctolForAd) return;
    if (auto* ads = BrelvanTools::AdmobManager::GetInstance()) ads->ShowBanner();
  });
}

void GameOverPanelUI::OnDisable() {
  GameManager::Instance().isShowInter_GameOver = false;
  EventManager<GameEvent>::PostNotification(GameEvent::HideGameOverInter, this);
  EventManager<GameEvent>::RemoveListener(this);
  EventManager<DataEvent>::RemoveListener(this);
  // Animations outlive a hide, and must not reach into the next showing.
  if (Pointer) tween::Kill(*Pointer);
  if (songContent) {
    for (Object* row : songContent->Children()) tween::Kill(*row);
  }
}

// ShowText calls this first, because CountUp needs these labels. Blanking them also removes the
// figures of an earlier result.
void GameOverPanelUI::initGameOver() {
  GameDataUI::initGame();
  Service<Input>().SetMultiTouch(false);

  const auto find = [this](std::string_view path) {
    Handle<Label> label = Owner().Child(path).Get<Label>();
    label->SetText("");
    return label;
  };
  Song_txt = find("bg/TopBG/Song_txt");
  Score_txt = find("bg/TopBG/Score_txt");
  Sick_txt = find("bg/TopBG/bg2/Sick/txt");
  Good_txt = find("bg/TopBG/bg2/Good/txt");
  Bad_txt = find("bg/TopBG/bg2/Bad/txt");
  Shit_txt = find("bg/TopBG/bg2/Shit/txt");
  Gold_txt = find("bg/TopBG/bg/Get_Gold/txt");
  Again_txt = find("bg/Again_Btn/Again_txt");
}

// The value runs as a float and is rounded for each display, so 3.5 appears as 4. Whole numbers
// are exact only up to 16,777,216 on the way.
void GameOverPanelUI::CountUp(Label& label, int from, int to) {
  tween::Between(
      label, static_cast<float>(from), static_cast<float>(to), kCountSeconds,
      [shown = Handle<Label>(label)](float value) { shown->SetText(std::to_string(std::lround(value))); });
}

void GameOverPanelUI::ShowText(const GameDataUI& result) {
  initGameOver();
  CountUp(*Sick_txt, StartValue, static_cast<int>(result.Sick_num));
  CountUp(*Good_txt, StartValue, result.Good_num);
  CountUp(*Bad_txt, StartValue, result.Bad_num);
  CountUp(*Shit_txt, StartValue, result.Shit_num);
  CountUp(*Score_txt, StartValue, result.Score_num);
  CountUp(*Gold_txt, StartValue, result.Gold_num);
  // Set before NextDiffShow, which asks HasGold.
  GameManager::Instance().CurCoin = result.Gold_num;
  // The coins are added on each call, so ShowText must run just once for a result.
  SaveData::Instance().coin += result.Gold_num;
  // In capitals, as the song rows have it.
  std::string name = result.Songname;
  // std::toupper needs a non-negative value, and a plain char may be negative for bytes above 127.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
  Song_txt->SetText(name);

  const bool gold = result.Gold_num > 0;
  Get_Gold->SetActive(gold);
  MoveXGold->SetActive(gold);
  if (gold) {
    tween::Kill(*Pointer);
    // Starting at the left end makes the first leg a full sweep. The three lines after the swing
    // undo what PayCoins did to the button for an earlier song.
    Pointer->SetLocalPosition({kPointerLeft, Pointer->LocalPosition().y, 0});
    SwingPointer();
    getCoinBtnObj->Child("adIcon").SetActive(true);
    getCoinBtnObj->Child("coinIcon").SetActive(true);
    getCoinBtnObj->Child("off").SetActive(false);
  }
  SendAnalytics("song_" + result.Songname, gold ? "win" : "lose");
  // The replay button says which difficulty it starts.
  NextDiffShow();
  // Comes before reFreshUI, which looks at the nextSong chosen here to decide on the icon.
  initSongList();
  reFreshUI();
  DataManager::SaveGameDataToJson();
}

// Runs on each step of the pointer, so the label and xGold always follow its position. xGold is
// used as an amount of coins, not as a factor.
void GameOverPanelUI::CheckPoniterAnmi() {
  Gold_Pos_x = Pointer->LocalPosition().x;
  xGold = CoinMultiplier(Gold_Pos_x);
  GoldNum->SetText("+" + std::to_string(xGold));
}

// The swing has two parts. The first leg goes from wherever the pointer stands to the right end at
// a fixed speed: from 280, the remaining 295 units take 0.375 seconds. Only from there can the
// endless loop begin, since it swings between its own starting point and the left end. Looping
// straight from 280 would never reach the right part of the meter again.
void GameOverPanelUI::SwingPointer() {
  const Action check = [this] { CheckPoniterAnmi(); };
  CheckPoniterAnmi();
  constexpr float kSpeed = (kPointerRight - kPointerLeft) / kSweepSeconds;
  tween::MoveLocalX(*Pointer, kPointerRight, kSpeed)
      .BySpeed()
      .Eased(Ease::Linear)
      .OnUpdate(check)
      .Then([this, check] {
        tween::MoveLocalX(*Pointer, kPointerLeft, kSweepSeconds)
            .Eased(Ease::Linear)
            .Loops(kForever, Loop::BackAndForth)
            .OnUpdate(check);
      });
}

void GameOverPanelUI::PauseAt(float x) {
  // The running animation has to end first, or its next step would overwrite the position.
  tween::Kill(*Pointer);
  Pointer->SetLocalPosition({x, Pointer->LocalPosition().y, 0});
}

// Only a win offers a harder replay: "-easy" leads to NORMAL, and an empty difficulty to HARD.
// Without a song the difficulty counts as "-hard", so nothing harder is offered.
void GameOverPanelUI::NextDiffShow() {
  const std::string difficulty = SongData ? SongData->Difficulty : "-hard";
  const bool harder = HasGold() && (difficulty == "-easy" || difficulty.empty());
  Again_Tex->SetActive(!harder);
  Again_Tet->SetActive(harder);
  if (harder) Again_txt->SetText(difficulty.empty() ? "HARD" : "NORMAL");
}

// A copy, since catalogue rows are shared and the list must keep the difficulty it has.
void GameOverPanelUI::NextDiffBtn() {
  if (!HasGold() || !SongData) return;
  // The leading colons are needed because the member SongData hides the type of the same name.
  auto harder = std::make_shared<::SongData>(*SongData);
  harder->Difficulty = NextDifficulty(harder->Difficulty);
  SongData = std::move(harder);
}

void GameOverPanelUI::AgainGameBtn() {
  NextDiffBtn();
  // NextDiffBtn may just have replaced SongData with a harder copy. curSong serves when there is
  // no SongData.
  OnClikPlay(SongData ? SongData : GameManager::Instance().curSong);
}

void GameOverPanelUI::OnClikPlay(SongRef song) {
  PlayInterfaceSound(MusicName::confirmMenu);
  if (AudioManager::Instance) AudioManager::Instance->StopBGM();
  StartRoutine(Play(std::move(song)));
}

// The song is taken by value, so the routine keeps its own reference alive across the wait.
Routine GameOverPanelUI::Play(SongRef song) {
  co_await Seconds(kPlayDelay);
  OnPlay(song);
}

void GameOverPanelUI::OnPlay(const SongRef& song) {
  SendAnalytics("song_" + song->SongName, "play");
  // Tutorials are started without being entered in the save as unlocked or played.
  if (!song->IsTutorial()) {
    SongInfo& info = InfoOf(*song);
    info.isUnlock = true;
    info.isPlay = true;
  }
  StartSong(song);
}

void GameOverPanelUI::onNextBtn() {
  if (SongData && SongData->IsTutorial()) {
    if (const auto found = DataManager::SongDataList.find(kSongAfterTutorial);
        found != DataManager::SongDataList.end()) {
      SongData = found->second;
    }
  }
  // This is the song that starts below, not the one put in SongData above.
  const SongRef next = GameManager::Instance().nextSong;
  if (IsUnlocked(*next)) {
    InfoOf(*next).isPlay = true;
    return StartNext();
  }
  // The button returns after two seconds whatever the video does, so that a failed one can be
  // tried again.
  adButton_Next->SetInteractable(false);
  After(kVideoIdleSeconds, [this] { adButton_Next->SetInteractable(true); });
  RequestRewardedVideo(*this, "NextSongVideo", "", [this] { UnlockNext(); });
}

void GameOverPanelUI::StartNext() {
  GameManager& game = GameManager::Instance();
  // The next result screen works out its suggestions and its following song from curSong, so it
  // has to move on here.
  game.curSong = game.nextSong;
  OnClikPlay(game.nextSong);
}

void GameOverPanelUI::UnlockNext() {
  PlayInterfaceSound(MusicName::unlock);
  // Marked before the refresh below, so that reFreshUI takes the icon off the next button. The
  // song itself starts only after OnClikPlay's delay, which leaves time for the save.
  InfoOf(*GameManager::Instance().nextSong).isUnlock = true;
  StartNext();
  EventManager<GameEvent>::PostNotification(GameEvent::HideGameOverInter, this);
  DataManager::SaveGameDataToJson();
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
}

void GameOverPanelUI::onGetCoinBtn_x3() {
  // Paid once: the claimed button keeps its place, but pays no more.
  if (isGetCoinSuccess) return;
  // Remembered because the pointer swings again after one second, while the video may still be
  // playing. The reward puts it back here, so the player gets the amount that was chosen.
  const float pausedAt = Pointer->LocalPosition().x;
  PauseAt(pausedAt);
  adButton_coin->SetInteractable(false);
  After(kVideoIdleSeconds, [this] {
    if (!isGetCoinSuccess) adButton_coin->SetInteractable(true);
  });
  // A video that fails or is skipped pays nothing, and the pointer goes on.
  After(kPointerRestSeconds, [this] {
    // The pointer moves again a second before the button can be pressed, and neither comes back
    // once the coins are claimed.
    if (!isGetCoinSuccess) SwingPointer();
  });
  RequestRewardedVideo(*this, "GetCoinVideo_x3", "", [this, pausedAt] {
    PauseAt(pausedAt);
    PayCoins();
  });
}

void GameOverPanelUI::PayCoins() {
  if (isGetCoinSuccess) return;
  isGetCoinSuccess = true;
  // Works out xGold afresh from the restored position, as the swing has changed it since the
  // press.
  CheckPoniterAnmi();
  // ShowText has already paid the song's coins, so only the part above GameConfig::Gold is added.
  // With 50 there and an xGold of 150, the balance gains 100.
  SaveData::Instance().coin += xGold - GameConfig::Gold;
  adButton_coin->SetInteractable(false);
  getCoinBtnObj->Child("adIcon").SetActive(false);
  getCoinBtnObj->Child("off").SetActive(true);
  getCoinBtnObj->Child("Text").Get<Label>().SetText("CLAIMED");
  CountUp(*Gold_txt, GameManager::Instance().CurCoin, xGold);
  EventManager<GameEvent>::PostNotification(GameEvent::HideGameOverInter, this);
  // Must follow the payment, since reFreshUI answers it by showing the new balance.
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
  DataManager::SaveGameDataToJson();
}

void GameOverPanelUI::GoToMain() {
  PlayInterfaceSound(MusicName::scrollMenu);
  // Skipped once HideGameOverInter has arrived during this showing.
  if (!isHideInter) EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
  if (LoadScene::Instance) LoadScene::Instance->LoadMainScene();
}

void GameOverPanelUI::reFreshUI() {
  // The icon marks a next song that is still locked, which onNextBtn opens only through a video.
  nextBtnObj->Child("icon").SetActive(!IsUnlocked(*GameManager::Instance().nextSong));
  coinTxt->SetText(std::to_string(SaveData::Instance().coin));
}

// The rows already exist in the template: they are refilled in order, and those beyond the
// suggestions are hidden. Each starts 0.05 seconds after the one above it, so the third, at place
// 2, waits 0.35 seconds.
void GameOverPanelUI::initSongList() {
  GameManager& game = GameManager::Instance();
  const std::vector<SongRef> rows = SuggestedSongs(DataManager::SongList, *game.curSong, IsUnlocked);
  for (int place = 0; place < songContent->ChildCount(); ++place) {
    Object& row = songContent->Child(place);
    const bool shown = place < static_cast<int>(rows.size());
    row.SetActive(shown);
    if (!shown) continue;
    row.Get<SongItem>().ShowSong(rows[place]);
    // A slide still running from an earlier fill would fight with the new starting position.
    tween::Kill(row);
    row.SetLocalPosition({kRowStartX, row.LocalPosition().y, 0});
    tween::MoveLocalX(row, 0, kRowSeconds).Eased(Ease::OutElastic).Delay(kRowDelay + kRowStagger * place);
  }
  // When nothing follows the current song, nextSong keeps the value it had.
  if (SongRef next = SongAfter(DataManager::SongList, *game.curSong)) game.nextSong = std::move(next);
}
