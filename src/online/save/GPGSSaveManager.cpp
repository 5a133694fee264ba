/*
 * Signs the player in to the games service and keeps a copy of the preferences in a saved game
 * there. GPLogin leads to FirstProcessAuthentication, which ties this installation to the first
 * account that signs in, and then to LoadGameData, which reads the copy back. A mark in the
 * preferences records that this is done, and no upload starts before it. From then on Update posts
 * an event at each interval, whose listener opens the saved game, flushes the backup and commits
 * it. These steps continue in callbacks that hold a handle, since the manager may be gone when an
 * answer comes.
 */
#include "online/save/GPGSSaveManager.h"

#include <cctype>

#include "BrelvanTools/analytics/OurGameAnalysis.h"
#include "engine/io/Digest.h"
#include "engine/io/Preferences.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/tools/Utility.h"
#include "foundation/ui/UIManager.h"
#include "platform/Settings.h"
#include "play/flow/PlayController.h"
#include "services/network/NetworkTool.h"

namespace {

using platform::SavedGame;
using platform::SavedGameStatus;
using platform::SignInStatus;

constexpr int kSpinnerSeconds = 5;

Preferences& Store() { return Service<Preferences>(); }

// Without a games service no sign-in can succeed.
platform::GamesService* Games() { return World::FindService<platform::GamesService>(); }

void PostRefresh(Component* sender) {
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, sender);
  PlayController::ContinTime = true;
}

}  // namespace

// Part of each display id, and the id is stored: with another salt, FirstProcessAuthentication
// would take the same player for a different one.
std::string GPGSSaveManager::SALT() { return Service<platform::Settings>().displayIdSalt; }

std::string GPGSSaveManager::GenerateDisplayID(const std::string& googleID) {
  if (googleID.empty()) return "INVALID_ID";
  // Twelve characters: "P" and eleven hex digits. With digits 0123456789a the dashes give
  // "P012-3456-789a", which is then put in capitals; the second position, 9, already counts the
  // first dash.
  std::string id = "P" + ToHex(Sha256(googleID + SALT())).substr(0, 11);
  id.insert(4, "-");
  id.insert(9, "-");
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

void GPGSSaveManager::Awake() {
  if (Instance) return Owner().Destroy();
  Instance = this;
  Owner().KeepAcrossScenes();
}

void GPGSSaveManager::Start() {
  sessionStartTime = Time::Now();
  EventManager<DataEvent>::AddListener(DataEvent::GoogeleDataUpLoad, this, [this] {
    if (GoogleLoginSuccess) StartCloudSave({});
  });
}

void GPGSSaveManager::Update() {
  // Until the copy has been read back, an upload could replace it with this installation's empty state.
  if (!GoogleLoginSuccess || !IsRestorePhaseOver() || Time::Now() < nextExecuteTime) return;
  // Moved on before the event is posted, so an upload that fails is tried again after a full
  // interval, not on the next frame.
  nextExecuteTime = Time::Now() + Interval;
  EventManager<DataEvent>::PostNotification(DataEvent::GoogeleDataUpLoad, this);
}

void GPGSSaveManager::GPLogin(bool ClickLogin) {
  UIManager::Instance().ShowLoadingConnect(kSpinnerSeconds);
  // One handler for both outcomes below, so a device without a games service ends like a refused
  // sign-in, with the spinner hidden.
  const auto signedIn = [self = Handle<GPGSSaveManager>(this), ClickLogin](SignInStatus status) {
    if (!self) return;
    if (status != SignInStatus::Success) {
      UIManager::Instance().HideLoadingConnect();
      if (ClickLogin) UIManager::Instance().ShowTip("please check your network and try again", 1.5f);
      PlayController::ContinTime = true;
      return;
    }
    self->FirstProcessAuthentication(status, [self, ClickLogin] {
      // Starts the read and returns, so the spinner goes and the tip shows without waiting for the
      // copy. This action runs only when the account is the one tied to this installation.
      self->LoadGameData();
      UIManager::Instance().HideLoadingConnect();
      if (ClickLogin) UIManager::Instance().ShowTip("GooglePlay account login successful !", 3.5f);
    });
  };
  if (platform::GamesService* games = Games()) {
    games->Authenticate(signedIn);
  } else {
    signedIn(SignInStatus::InternalError);
  }
}

void GPGSSaveManager::FirstProcessAuthentication(SignInStatus status, Action action) {
  if (status != SignInStatus::Success) {
    BrelvanTools::OurGameAnalysis::Event("GoogleSign", "Fail");
    return;
  }
  BrelvanTools::OurGameAnalysis::Event("GoogleSign", "Success");
  displayID = GenerateDisplayID(Games() ? Games()->PlayerId() : "");
  Utility::DebugLog("displayID: " + displayID);

  // Compares with the id that the first sign-in stored; an installation without one accepts the
  // account and stores its id below.
  if (Store().HasKey("GoogleLocalID") && Store().GetString("GoogleLocalID") != displayID) {
    // Another player's account: this installation's progress stays out of its saved game, and the spinner
    // goes with its own time-out.
    GoogleLoginSuccess = false;
    PostRefresh(this);
    return;
  }
  GoogleLoginSuccess = true;
  if (!Store().HasKey("GoogleLocalID")) {
    Store().SetString("GoogleLocalID", displayID);
    // Saved at once, so the tie to this account also holds in the next run.
    Store().Save();
  }
  if (action) action();
  PostRefresh(this);
}

void GPGSSaveManager::StartCloudSave(GameSaveData /*gameSaveData*/) {
  platform::GamesService* games = Games();
  if (!GoogleLoginSuccess || !games) return;
  // Update tests this too, but the listener in Start checks only the sign-in, so an event posted
  // from elsewhere would get past it.
  if (!IsRestorePhaseOver()) return Utility::DebugLog("the cloud copy has not been read back yet");
  games->OpenSavedGame(SavePrefsFileName,
                       [self = Handle<GPGSSaveManager>(this)](SavedGameStatus status, SavedGame game) {
                         if (self) self->OnSavePrefsGameOpened(status, game);
                       });
}

void GPGSSaveManager::OnSavePrefsGameOpened(SavedGameStatus status, const SavedGame& game) {
  if (status != SavedGameStatus::Success) return Utility::DebugLog("the saved game did not open");
  // Reading the played time passes it through the proxy, so whether anything else has must be asked first.
  if (PlayerPrefsProxy::IsEmpty()) return Utility::DebugLog("nothing to save yet");
  SaveData& state = SaveData::Instance();
  state.GPLogin_Time = PlayerPrefsProxy::GetFloat("GPLogin_Time", 0);
  // The time since Start on top of the stored total: with 600 stored and a session of 90 seconds,
  // 690 goes with the saved game.
  SavePrefsGame(game, Time::Now() - sessionStartTime + state.GPLogin_Time);
}

void GPGSSaveManager::SavePrefsGame(const SavedGame& game, double totalPlaytime) {
  platform::GamesService* games = Games();
  if (!games) return;
  std::string payload = PlayerPrefsProxy::FlushBackup();
  // An empty payload is not committed, as it would replace the copy with nothing.
  if (payload.empty()) return Utility::DebugLog("nothing to save yet");
  games->CommitSavedGame(game, totalPlaytime, "Saved game at " + NetworkTool::DeviceTime().ToString(),
                         std::move(payload),
                         [self = Handle<GPGSSaveManager>(this)](SavedGameStatus status, SavedGame written) {
                           if (self) self->OnSavedGameWritten(status, written);
                         });
}

// A failed write is only logged; the next event flushes and sends a backup again.
void GPGSSaveManager::OnSavedGameWritten(SavedGameStatus status, const SavedGame& /*game*/) {
  if (status == SavedGameStatus::Success) {
    Log::Info("保存到云端");
  } else {
    Utility::DebugLog("the saved game was not written");
  }
}

void GPGSSaveManager::LoadGameData() {
  platform::GamesService* games = Games();
  // A second sign-in while the first read is under way would only read the same copy again.
  if (IsRestorePhaseOver() || !games || restoring) return;
  // Stays set across both answers, the opening and the reading, and must be cleared wherever the
  // chain ends, or no later sign-in in this run could read the copy.
  restoring = true;
  const Handle<GPGSSaveManager> self = this;
  games->OpenSavedGame(SavePrefsFileName, [self, games](SavedGameStatus status, SavedGame game) {
    if (!self) return;
    if (status != SavedGameStatus::Success) {
      // The mark is not set here, so uploads stay held back until a later sign-in reads the copy.
      self->restoring = false;
      return Utility::DebugLog("the saved game did not open");
    }
    games->ReadSavedGame(game, [self](SavedGameStatus status, std::string bytes) {
      // Tested again, since the manager may have gone between the two answers.
      if (self) self->RestoreFrom(status, bytes);
    });
  });
}

void GPGSSaveManager::RestoreFrom(SavedGameStatus status, const std::string& bytes) {
  restoring = false;
  // A failed read says nothing about what the copy holds, so the mark stays unset and the next
  // sign-in tries again.
  if (status != SavedGameStatus::Success) return Utility::DebugLog("the saved game could not be read");
  // The copy counts as read in the same commit that brings it in: marked any earlier, a run that ended in
  // between would never read it, and would upload its own empty state over it.
  if (!bytes.empty()) {
    try {
      PlayerPrefsProxy::LoadBackup(bytes);
      Log::Info("《《《《《已从文件恢复PlayerPrefs数据");
      // What is on screen shows the state from before.
      EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
      // Leaves before the mark is written below, which is for the cases where nothing was brought
      // in.
      return;
    } catch (const std::exception& failure) {
      Log::Error("从文件加载PlayerPrefs失败: {}", failure.what());
    }
  }
  // Reached when the copy is empty, as for a player who has not saved before, or when it does not
  // load. Uploads may start from here, and the next one replaces the copy. Only the key's presence
  // is ever tested, not its value.
  Store().SetString(ReadMark, "");
  Store().Save();
}

void GPGSSaveManager::ShowGPFriends() {
  platform::GamesService* games = Games();
  if (!games) return;
  games->LoadFriends([games](SavedGameStatus status, std::vector<platform::Friend> friends) {
    if (status != SavedGameStatus::Success) return Utility::DebugLog("the friends did not load");
    for (const platform::Friend& one : friends) Utility::DebugLog(one.name + ": " + one.state);
    // Asked only after the list has loaded; a failure above returns first.
    games->AskForLoadFriendsResolution([](SavedGameStatus answer) {
      Utility::DebugLog(answer == SavedGameStatus::Success ? "friends may be shared"
                                                           : "friends stay private");
    });
  });
}

// The mark lives in the preferences, so the copy is read back once for an installation, not once
// in each run.
bool GPGSSaveManager::IsRestorePhaseOver() { return Store().HasKey(ReadMark); }
