#pragma once

#include <filesystem>
#include <optional>

#include "foundation/ports/LoadingScreen.h"
#include "menus/loading/BarPanel.h"

struct DownloadUnit;
namespace platform {
struct AdError;
}

// The screen that covers a change of scene: into a song, and from one back to the menus.
class LoadPanel : public BarPanel, public LoadingScreen {
 public:
  static void Describe(Schema<LoadPanel>& schema);

  // Loads the game scene and calls `action` there. When that throws, the player gets the main screen instead.
  // A song that has to be downloaded first is started without the action.
  void LoginGamePanel(SongRef data, Action action);
  // These run the bar, and then let the held load go on.
  void LoginGameToMainPanel(Ref<SceneLoad> operation);
  void LoginGameToStartPanel(Ref<SceneLoad> operation);
  void LoginMainPanel();

  void onBackBtn();
  void GoToMain();
  void stopDownLoad();
  // Shows the consent form when one is required, and preloads the ads once it allows them.
  static void OnConsentInfoUpdated(std::optional<platform::AdError> consentError);

  Handle<Object> BannerBottomMask;

 private:
  void OnEnable() override;

  void LeadToSong(SongRef song, Action startSong) override { LoginGamePanel(song, startSong); }
  void LeadToMainScreen(Ref<SceneLoad> load) override { LoginGameToMainPanel(load); }
  void LeadToTitleMenu(Ref<SceneLoad> load) override { LoginGameToStartPanel(load); }

  // Ends whatever an earlier move has left running.
  void BeginMove();
  // Runs the label from 0, and the bar from where it is.
  void RunBar(float to, Action then);

  // The download road.
  void DownloadSong();
  void downLoadBundle(const std::vector<std::string>& names, const std::vector<std::string>& urls,
                      const std::vector<std::filesystem::path>& savePaths);
  void OnProgress(std::size_t job, int curSize, int allSize);
  void OnDownloaded(const DownloadUnit& unit);
  void OnDownloadError(const DownloadUnit& unit, const std::string& message);
  void ShowNetworkTrouble();
  void CancelDownloads();
  Routine LoadingScene(int scenesId);

  Routine LoginBG(Action action);
  Routine DownLoadScene();
  void StartNotesOrIntro();
  // Whether the step went well. If not, the song has been abandoned.
  bool TryToLoad(const Action& step);
  void Abandon(std::string_view reason);

  SongRef songData;
  RoutineId road_;
  RoutineId backReveal_;

  // The stage bundle's job, then the music bundle's, and the share of the bar that each has filled.
  std::vector<Ref<DownloadUnit>> downloadUnits;
  std::vector<float> proValue;
  std::size_t downloaded_ = 0;
};
