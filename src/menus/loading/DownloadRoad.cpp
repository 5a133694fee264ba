// LoadPanel's way into a song whose bundles have to be fetched first.
#include <numeric>

#include "engine/io/http/WebAddress.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameStrings.h"
#include "foundation/scenes/LoadScene.h"
#include "menus/PanelCalls.h"
#include "menus/loading/LoadPanel.h"
#include "play/flow/PlayController.h"
#include "services/download/DownloadMgr.h"

namespace {

constexpr double kPollSeconds = 0.25;

void Report(const SongData& song, const std::string& outcome) {
  SendAnalytics("song_" + song.SongName, "AssestBundle", outcome);
}

}  // namespace

void LoadPanel::DownloadSong() {
  const std::string stage = songData->StageName(), music = songData->MusicBundleName();
  const std::string folder = DataManager::downloadPath + songData->ServerFolder();
  // Names, addresses and paths correspond by position. Only the address is percent-encoded; the
  // files keep their plain names, which DiscardBundles uses to find them again.
  downLoadBundle({stage, music}, {folder + PercentEncode(stage), folder + PercentEncode(music)},
                 {DataManager::abBundlePath / stage, DataManager::abBundlePath / music});
}

void LoadPanel::downLoadBundle(const std::vector<std::string>& names, const std::vector<std::string>& urls,
                               const std::vector<std::filesystem::path>& savePaths) {
  // The old units go first, because downloaded_ is compared with the number of units in the list.
  CancelDownloads();
  downloaded_ = 0;
  proValue.assign(names.size(), 0);
  // The addresses and paths are read by the same index without a check, so they must be at least
  // as many as the names.
  for (std::size_t job = 0; job < names.size(); ++job) {
    const auto unit = downloadUnits.emplace_back(std::make_shared<DownloadUnit>());
    unit->name = names[job];
    unit->downUrl = urls[job];
    unit->savePath = savePaths[job];
    unit->progressFun.emplace_back(
        [this, job](DownloadUnit&, int curSize, int allSize) { OnProgress(job, curSize, allSize); });
    unit->completeFun.emplace_back(std::bind_front(&LoadPanel::OnDownloaded, this));
    unit->errorFun.emplace_back(std::bind_front(&LoadPanel::OnDownloadError, this));
    DownloadMgr::Instance().DownloadAsync(unit);
  }
}

void LoadPanel::OnProgress(std::size_t job, int curSize, int allSize) {
  // A server need not tell the size.
  if (allSize > 0 && curSize < allSize) {
    // Each file fills its own slot, up to AbFilepro: 30 of 120 bytes give a quarter of that. The
    // bar shows the sum of the slots.
    proValue[job] = static_cast<float>(curSize) / static_cast<float>(allSize) * GameConfig::AbFilepro;
  }
  const float share = std::accumulate(proValue.begin(), proValue.end(), 0.f);
  ShowShare(share);
  bar->SetFillAmount(share);
}

void LoadPanel::OnDownloaded(const DownloadUnit& unit) {
  Report(*songData, "downloadSuccess");
  Log::Info("{}", unit.name);
  // With two bundles, the first to finish gives 1 < 2 and returns; the second goes on to load the
  // scene.
  if (++downloaded_ < downloadUnits.size()) return;
  // Leaving now would strand the held load.
  StopRoutine(backReveal_);
  // The button may be out already, after the delay or a failed download, so stopping its timer is
  // not enough.
  backObj->SetActive(false);
  Log::Info("{}", downloaded_);
  road_ = StartRoutine(LoadingScene(LoadScene::kGameScene));
}

void LoadPanel::OnDownloadError(const DownloadUnit& unit, const std::string& message) {
  // The other download is not cancelled here. The song cannot start without both, so the back
  // button is the player's way out.
  ShowNetworkTrouble();
  Log::Warning("{}: {}", unit.name, message);
  Report(*songData, "downloadFailed");
}

void LoadPanel::ShowNetworkTrouble() {
  backObj->SetActive(true);
  UIManager::Instance().ShowTip(std::string(GameStrings::checkNetworke), 1.5f);
}

void LoadPanel::stopDownLoad() {
  // Nothing is left that could finish and move the panel on, so the player needs the button.
  backObj->SetActive(true);
  CancelDownloads();
}

void LoadPanel::CancelDownloads() {
  // The list is emptied before the loop, which then runs over its own copy whatever DeleteDownload
  // sets off.
  for (const auto& unit : std::exchange(downloadUnits, {})) DownloadMgr::Instance().DeleteDownload(unit);
}

Routine LoadPanel::LoadingScene(int scenesId) {
  // The load is held so that the scene cannot take over until it has reached kHeldProgress and is
  // allowed to activate.
  const Ref<SceneLoad> load = Service<Scenes>().Load(scenesId, Scenes::Activation::Held);
  while (load->Progress() < SceneLoad::kHeldProgress) co_await Seconds(kPollSeconds);
  load->AllowActivation();
  // The bundles loaded before are released ahead of loading this song's.
  DataManager::ABUnload();
  DataManager::ABLoadAssets(*songData);
  // LoginBG runs this only once the scene has finished loading, and through TryToLoad, so a
  // failure in InitGame ends in Abandon.
  const Action start = [this] { PlayController::instance->InitGame(*songData); };
  co_await LoginBG(start);
}
