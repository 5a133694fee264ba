#pragma once

#include <string>

#include "online/save/GameSaveData.h"
#include "platform/GamesService.h"
#include "services/Engine.h"

// Signs the player in to the games service, links that account to this installation, keeps a copy of the
// saved preferences in one of its saved games, and brings that copy back once, on a new installation. Lives
// for the whole run; the first one is the one.
class GPGSSaveManager : public Component {
 public:
  static inline Handle<GPGSSaveManager> Instance;

  static constexpr double Interval = 300;
  static constexpr const char* SavePrefsFileName = "ZUB5_save_Prefsfile";
  // Present once this installation has read the cloud copy back.
  static constexpr const char* ReadMark = "Frist_CloudLoad";

  // Mixed into the display id; it is a setting that never changes.
  static std::string SALT();
  // "INVALID_ID" for an empty id, else "P" and eleven digits of a digest, as "PXXX-XXXX-XXXX".
  static std::string GenerateDisplayID(const std::string& googleID);

  // Signs in; with `ClickLogin` the player is told how it went.
  void GPLogin(bool ClickLogin);
  // After a sign-in: an account other than the linked one counts as not signed in; otherwise `action` runs.
  void FirstProcessAuthentication(platform::SignInStatus status, Action action);

  // The cloud save, step by step.
  void StartCloudSave(GameSaveData gameSaveData);
  void OnSavePrefsGameOpened(platform::SavedGameStatus status, const platform::SavedGame& game);
  void SavePrefsGame(const platform::SavedGame& game, double totalPlaytime);
  void OnSavedGameWritten(platform::SavedGameStatus status, const platform::SavedGame& game);

  // Brings the cloud copy back, unless this installation has read it before.
  void LoadGameData();

  // Notes the player's friends, then asks to share that list.
  void ShowGPFriends();

  // Signed in, to the account linked to this installation.
  bool GoogleLoginSuccess = false;
  std::string displayID;
  double sessionStartTime = 0;
  double nextExecuteTime = 0;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  // The copy is read back only until this installation has read it once.
  static bool IsRestorePhaseOver();
  void RestoreFrom(platform::SavedGameStatus status, const std::string& bytes);

  bool restoring = false;
};
