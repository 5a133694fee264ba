/*
 * Covers the moves between menus and songs with the loading bar, and decides what follows.
 * LoginGamePanel sends a song with missing bundles to DownloadSong and loads the game scene at
 * once for the others. Both roads meet in LoginBG, which waits for the scene, sets the song up and
 * goes on to StartNotesOrIntro. The three moves to a menu only run the bar and then switch panels.
 * A step that throws inside TryToLoad ends in Abandon, which goes back to the main screen.
 */
#include "menus/loading/LoadPanel.h"

#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "BrelvanTools/SDK/admob/BannerViewController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/scenes/LoadScene.h"
#include "menus/PanelCalls.h"
#include "menus/results/GameOverPanelUI.h"
#include "platform/ads/MobileAds.h"
#include "play/flow/PlayController.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "services/Loom.h"
#include "services/download/DownloadMgr.h"
#include "services/network/NetworkTool.h"

namespace {

constexpr float kBarSeconds = 2;
constexpr float kBuiltInShare = 0.4f;
constexpr float kBackButtonSeconds = 30;
constexpr float kStartAdShare = 0.89f;

void ShowOnly(UIType type) {
  // Hiding comes first, or the wanted panel would be hidden along with the rest.
  UIManager::Instance().HideAllPanel(false);
  UIManager::Instance().ShowPanel(type, false);
}

// The file test passes a sound archive with unusable content, which would then never be fetched again.
void DiscardBundles(const SongData& song) {
  DataManager::ABUnload();
  // Taking an error code keeps remove from throwing, so a file that cannot be deleted does not
  // stop Abandon on its way to the main screen.
  std::error_code ignored;
  for (const std::string& name : {song.StageName(), song.MusicBundleName()}) {
    std::filesystem::remove(DataManager::abBundlePath / name, ignored);
  }
}

// Free play has no intros, and a week that has been given up or restarted has shown its own already.
bool WantsIntro() {
  const SaveData& state = SaveData::Instance();
  if (GameManager::Song().IsTutorial()) return false;
  // In free mode only a song started with IsOtherStoryMode set gets an intro.
  if (state.IsFreeMode) return state.IsOtherStoryMode;
  // A map without an entry makes at throw. This runs inside TryToLoad, so the song is then
  // abandoned.
  return !state.StoryMapDic.at(state.currmap).isfall;
}

}  // namespace

void LoadPanel::Describe(Schema<LoadPanel>& schema) {
  schema.Inherit<BarPanel>();
  schema.Field("BannerBottomMask", &LoadPanel::BannerBottomMask);
  schema.Handler("onBackBtn", &LoadPanel::onBackBtn);
}

void LoadPanel::OnEnable() {
  BarPanel::OnEnable();
  proValue.assign(2, 0);
  BannerBottomMask->SetActive(true);
  StartRoutine(NetworkTool::GetNetDateTime([known = SaveData::Instance().StartGameTime](DateTime now) {
    // Only the dates are compared, so a second start on the same day leaves the stored time alone.
    if (now.Date() != known.Date()) SaveData::Instance().StartGameTime = now;
  }));
}

void LoadPanel::LoginGamePanel(SongRef data, Action action) {
  // The earlier move is stopped before songData changes, so that none of its steps goes on with
  // the new song's data.
  BeginMove();
  songData = std::move(data);
  // The results panel replays the song last started.
  GameOverPanelUI::SongData = songData;
  GameManager::DiffGame(*songData);
  // Set before the roads part, so that a download that hangs also gets its way out after thirty
  // seconds.
  backReveal_ = After(kBackButtonSeconds, [this] { backObj->SetActive(true); });

  if (!songData->IsBuiltIn() && !DataManager::checkSongAssest(*songData)) {
    // The action is not used on this road: LoadingScene makes its own call to InitGame.
    road_ = StartRoutine(
        NetworkTool::CheckNetwork([this](bool online) { online ? DownloadSong() : ShowNetworkTrouble(); }));
    return;
  }
  Service<Scenes>().Load(LoadScene::kGameScene);
  // Holds a copy of the action, because the bar may call this long after the method has returned.
  const Action takeRoad = [this, action] { road_ = StartRoutine(LoginBG(action)); };
  if (songData->IsTutorial()) {
    // The result is ignored: the tutorial goes on whether the ad is ready or the time has run out.
    WaitForStartAd(kStartAdShare, [takeRoad](bool) {
      BrelvanTools::BannerViewController::Instance().SetIsBannerOrigin();
      if (auto* admob = BrelvanTools::AdmobManager::GetInstance()) admob->DelayRequestBanner(1);
      takeRoad();
    });
  } else if (songData->IsBuiltIn()) {
    // The bar rests at 0.4 until DownLoadScene fills it.
    RunBar(kBuiltInShare, takeRoad);
  } else {
    backObj->SetActive(false);
    takeRoad();
  }
}

void LoadPanel::LoginGameToMainPanel(Ref<SceneLoad> operation) {
  BeginMove();
  RunBar(1, [operation] {
    // The scene may take over only when the bar is full; the captured reference keeps the load at
    // hand until then.
    operation->AllowActivation();
    ShowOnly(UIType::MAIN);
  });
}

void LoadPanel::LoginGameToStartPanel(Ref<SceneLoad> operation) {
  BeginMove();
  RunBar(1, [this, operation] {
    operation->AllowActivation();
    ShowOnly(UIType::MENU);
    SaveData& state = SaveData::Instance();
    if (state.isAcceptProctol) return;
    // Set before the event and the save, so that listeners and the saved data both find the
    // consent given.
    state.isAcceptProctol = state.isAcceptProctolForAd = true;
    EventManager<GameEventForAds>::PostNotification(GameEventForAds::OnGameFinished, this);
    DataManager::SaveGameDataToJson();
  });
}

void LoadPanel::LoginMainPanel() {
  BeginMove();
  RunBar(1, [] {
    UIManager::Instance().ShowPanel(UIType::MAIN, false);
    UIManager::Instance().HidePanel(UIType::LOAD, false);
  });
}

void LoadPanel::onBackBtn() {
  // Without this the road could still start the song behind the main screen.
  BeginMove();
  SendAnalytics("song_" + GameManager::Song().SongName, "Quit");
  UIManager::Instance().ShowPanel(UIType::MAIN, false);
  DownloadMgr::Instance().ClearAllDownloads();
  UIManager::Instance().HidePanel(UIType::LOAD, true);
  AudioManager::Instance->PlayBGM();
}

void LoadPanel::GoToMain() {
  UIManager::Instance().HidePanel(UIType::LOAD, true);
  DownloadMgr::Instance().ClearAllDownloads();
  AudioManager::Instance->PlaySound(MusicName::scrollMenu);
}

void LoadPanel::OnConsentInfoUpdated(std::optional<platform::AdError> consentError) {
  if (consentError) return Log::Error("The consent could not be updated: {}", consentError->message);
  auto* consent = World::FindService<platform::ConsentInformation>();
  if (!consent) return;
  // The consent service answers on a thread of its own.
  consent->LoadAndShowFormIfRequired([consent](std::optional<platform::AdError> formError) {
    // Having closed the form is not enough: ads are requested only if the consent now allows it.
    if (formError || !consent->CanRequestAds()) return;
    Loom::QueueOnMainThread([] {
      if (auto* admob = BrelvanTools::AdmobManager::GetInstance()) admob->AdmobPreloadAds();
    });
  });
}

void LoadPanel::BeginMove() {
  // Each of these could reach into the next move. A tween's end would call the old continuation,
  // road_ would go on with the old song, backReveal_ would bring out the button, and a finished
  // download would count towards the new batch.
  StopBar();
  StopRoutine(road_);
  StopRoutine(backReveal_);
  CancelDownloads();
}

void LoadPanel::RunBar(float to, Action then) {
  tween::Between(*this, 0.f, to, kBarSeconds, [this](float value) { ShowShare(value); });
  // Both tweens last equally long, but only the bar's end calls the continuation, so it runs once.
  tween::Fill(*bar, to, kBarSeconds).Then(std::move(then));
}

Routine LoadPanel::LoginBG(Action action) {
  co_await Seconds(1);
  // One long frame can use up the second before the scene has had its two.
  while (Service<Scenes>().IsLoading()) co_await NextFrame();
  // An empty action skips the set-up. After a failed one Abandon has already changed the screen,
  // so the road ends here.
  if (action && !TryToLoad(action)) co_return;
  co_await DownLoadScene();
}

Routine LoadPanel::DownLoadScene() {
  co_await EndOfFrame();
  ShowShare(1);
  bar->SetFillAmount(1);
  // The stage has just been built: it shows once its pictures are ready, so that the countdown never waits
  // for them, or after as long as a scene would wait.
  for (const double since = Time::Now(); World::Current().PicturesPending() &&
                                         Time::Now() - since < Scenes::kMostPictureWait - Time::kTolerance;) {
    co_await NextFrame();
  }
  TryToLoad([this] { StartNotesOrIntro(); });
}

void LoadPanel::StartNotesOrIntro() {
  UIManager& panels = UIManager::Instance();
  // On the first tutorial the guide comes next, and LoginNote is not posted here but by
  // TutorialPanel after its tap.
  if (GameManager::Song().IsTutorial() && !SaveData::Instance().isAcceptProctol) {
    panels.ShowPanel(UIType::GUIDEADS, false);
    return panels.HidePanel(UIType::LOAD, true);
  }
  // StoryModel is asked only when an intro is wanted. If it returns false, the notes are not
  // started from here.
  if (!WantsIntro() || PlayController::instance->StoryModel())
    SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
  panels.HideAllPanel(false);
}

// Runs the step to its end within the call and reports whether it succeeded. On false the caller
// must stop, since the main scene is already being loaded.
bool LoadPanel::TryToLoad(const Action& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    Abandon(failure.what());
    return false;
  }
}

void LoadPanel::Abandon(std::string_view reason) {
  Log::Error("Song {} cannot be loaded: {}", songData->SongID, reason);
  GameManager::IsPlay = SoundManager::IsPlaying = GameConfig::LoginNote = false;
  SoundManager::instance->OverSong();
  // With the files gone, the next attempt finds the bundles missing and downloads them again.
  // Built-in songs skip that check, so theirs are left alone.
  if (!songData->IsBuiltIn()) DiscardBundles(*songData);
  Service<Scenes>().Load(LoadScene::kMainScene);
  AudioManager::Instance->PlayBGM();
  ShowOnly(UIType::MAIN);
  UIManager::Instance().ShowTip("This song could not be loaded.", 1.5f);
}
