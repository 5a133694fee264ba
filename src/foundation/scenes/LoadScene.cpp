/*
 * Brings the game up and carries out the moves between its scenes. Start loads the player's state
 * and the lists before it sets the online services and the server requests going. Most moves show
 * the loading panel, start a held scene load and hand that to the panel, which lets it finish. A
 * routine waits for the same load, then shows the banner and any dialogs on the new screen. The
 * moves between title menu and main screen do without the loading panel.
 */
#include "foundation/scenes/LoadScene.h"

#include <cstdlib>

#include "engine/scene/Guard.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/ports/Catalogue.h"
#include "foundation/ports/LoadingScreen.h"
#include "foundation/ports/MainScreen.h"
#include "foundation/ports/OnlineServices.h"
#include "foundation/ports/RateDialog.h"
#include "foundation/records/GameConfig.h"
#include "foundation/scenes/Configuration.h"
#include "foundation/ui/UIBase.h"
#include "platform/Device.h"
#include "services/Loom.h"
#include "services/network/NetworkTool.h"

namespace {

constexpr int kFrameRate = 120;

// Does nothing when the application provides no online services, so callers need not check.
void CallOnline(void (OnlineServices::*operation)()) {
  if (auto* online = World::FindService<OnlineServices>()) (online->*operation)();
}

void LoadPlayerAndLists() {
  DataManager::init();
  // Loading may migrate the saved state, which a game with broken lists must leave alone.
  Catalogue::current->CheckLists();
  DataManager::LoadGameDataFromJson();
  Catalogue::current->ReadLists();
}

// Shows the panel and returns the component on it that fills the role, so callers depend on the
// port and not on the panel's class.
template <class Role>
Role& ShowAs(UIType kind, bool animation = false) {
  return UIManager::Instance().ShowPanel(kind, animation).Owner().Get<Role>();
}

// A panel over a screen that has just been built waits a frame, so that no one frame builds and draws both.
Routine OfferCheckIn(Handle<MainScreen> screen) {
  co_await NextFrame();
  // The screen may have been destroyed during the frame's wait, hence the handle and this test.
  if (screen) screen->OfferCheckIn();
}

// Counts back from the active scene by build index: from the game scene, 3, one step leads to the
// main scene, 2, and two steps to the start scene, 1. Zero reloads the active scene.
Ref<SceneLoad> LoadHeld(int stepsBack) {
  Scenes& scenes = Service<Scenes>();
  return scenes.Load(scenes.ActiveIndex() - stepsBack, Scenes::Activation::Held);
}

// Only the day of the month is compared.
bool IsRateRequestDue(const SaveData& state) {
  // A rateDate of 5 March makes the request due on 6 March, but not on 5 April.
  return !state.isRate && state.isAcceptProctol && state.rateDate.Day() != NetworkTool::DeviceTime().Day();
}

}  // namespace

void LoadScene::Awake() {
  // The first instance to wake stays the shared one; a later one destroys its own object.
  if (Instance) {
    Owner().Destroy();
  } else {
    Instance = this;
  }
  Owner().KeepAcrossScenes();
  Loom::Initialize();
}

void LoadScene::Start() {
  Time::SetTargetFrameRate(kFrameRate);
  Service<platform::Device>().SetNeverSleep(true);
  // Without a readable state and lists the game quits here, before sign-in, which goes on to
  // restore the cloud copy, and before the requests.
  if (!Guard(this, "start-up", LoadPlayerAndLists)) return World::Current().Quit(EXIT_FAILURE);
  CallOnline(&OnlineServices::SignInQuietly);
  if (SaveData::Instance().isAcceptProctol) AudioManager::Instance->PlayBGM();
  DataManager::loadGameSpriteAtlas();
  StartRoutine(NetworkTool::GetNetDateTime());
  StartRoutine(FetchContentAddress());
  StartRoutine(FetchBannerPosition());
}

void LoadScene::Update() {
  CallOnline(&OnlineServices::DeliverDownloads);
  pendingSave_.Update();
}

void LoadScene::LoadGameScene(SongRef data, Action action) {
  ShowAs<LoadingScreen>(UIType::LOAD).LeadToSong(std::move(data), std::move(action));
}

void LoadScene::LoadGametoMain(Action action) {
  UIManager::Instance().HideAllPanel(false);
  // The check-in is offered only when the screen opens on its first song tab, and not from the
  // chapter list.
  if (auto& screen = ShowAs<MainScreen>(UIType::MAIN); screen.IsOnFirstSongTab()) {
    screen.FillSongList();
    if (!SaveData::Instance().IsOtherStoryMode) StartRoutine(OfferCheckIn(&screen));
  }
  if (action) action();
  Service<Scenes>().Load(kMainScene);
}

void LoadScene::MainSceneToStart() {
  UIManager::Instance().HideAllPanel(false);
  UIManager::Instance().ShowPanel(UIType::MENU, false);
  Service<Scenes>().Load(kStartScene);
}

void LoadScene::LoadStoryMainScene() { ReturnFromSong(Return::Story); }

// The argument is unnamed because only the choice of overload counts.
void LoadScene::LoadStoryMainScene(bool) { ReturnFromSong(Return::FreePlay); }

void LoadScene::LoadStoryStartScene() {
  auto& screen = ShowAs<LoadingScreen>(UIType::LOAD);
  AudioManager::Instance->PlayBGM();
  // Two steps back, so this expects the game scene to be active.
  const auto load = LoadHeld(kGameScene - kStartScene);
  screen.LeadToTitleMenu(load);
  StartRoutine(ShowBannerAfter(load));
}

void LoadScene::LoadMainScene() {
  auto& screen = ShowAs<LoadingScreen>(UIType::LOAD);
  const auto load = LoadHeld(0);
  screen.LeadToMainScreen(load);
  StartRoutine(ShowBannerAfter(load));
}

void LoadScene::ReturnFromSong(Return from) {
  EventManager<GameEventForAds>::PostNotification(GameEventForAds::OnGameFinished, this);
  // Closes the gate for notes until the next song's countdown opens it again.
  GameConfig::LoginNote = false;
  auto& screen = ShowAs<LoadingScreen>(UIType::LOAD);
  AudioManager::Instance->PlayBGM();
  const auto load = LoadHeld(kGameScene - kMainScene);
  screen.LeadToMainScreen(load);
  StartRoutine(Welcome(load, from));
}

// Takes the load by value, so that the routine's frame keeps it alive while it waits.
Routine LoadScene::Welcome(Ref<SceneLoad> load, Return from) {
  co_await Until([&] { return load->IsDone(); });
  const SaveData& state = SaveData::Instance();
  if (from == Return::FreePlay && state.IsFreeMode)
    UIManager::Instance().ShowTip("GOT 20 BEANS!", 1.5f, false);
  if (state.isAcceptProctol && state.IsBannerPosBottom) CallOnline(&OnlineServices::ShowBanner);
  // At most one of the two panels appears: a due rate request goes before the offline notice,
  // which only a return from the story can bring.
  if (IsRateRequestDue(state)) {
    ShowAs<RateDialog>(UIType::RATE, true).SetIsExit(false);
  } else if (from == Return::Story && !NetworkTool::IsNetworkReachability()) {
    UIManager::Instance().ShowPanel(UIType::OFFNET, true);
  }
}

Routine LoadScene::ShowBannerAfter(Ref<SceneLoad> load) {
  co_await Until([&] { return load->IsDone(); });
  const SaveData& state = SaveData::Instance();
  // Accepting the terms is enough here, even before the first run is complete; Welcome asks for
  // the completed run and the bottom position.
  if (state.isAcceptProctol || state.isAcceptProctolForAd) CallOnline(&OnlineServices::ShowBanner);
}
