// How a grid row fetches its skin's bundle from the content server.
#include <algorithm>

#include "foundation/data/DataManager.h"
#include "menus/PanelCalls.h"
#include "menus/skins/SkinItem.h"
#include "menus/skins/skinexplain.h"
#include "services/download/DownloadMgr.h"
#include "services/network/NetworkTool.h"

namespace {

void Report(const DownloadUnit& unit, const std::string& outcome) {
  SendAnalytics("Skin_" + unit.name, "AssestBundle", outcome);
}

}  // namespace

// `checkingNetwork_` covers only the wait for the answer, which lets OnDisable tell a check cut
// short from a download already queued. For type "bf", the unit's name and URL contain the "bf"
// folder but the save path does not, so bundle names have to differ across types.
void SkinItem::DownLoadSkin(const std::string& typeName, const std::string& skinname) {
  checkingNetwork_ = true;
  StartRoutine(NetworkTool::CheckNetwork([this, typeName, skinname](bool online) {
    checkingNetwork_ = false;
    if (!online) return DropDownload();
    downLoadBundle({typeName + "/" + skinname},
                   {DataManager::downloadPath + "/ZUB/ZUB5/Skin/" + typeName + "/" + skinname},
                   {DataManager::abBundlePath / skinname});
  }));
}

// The three lists run in parallel: `names` sets the number of jobs, so the other two must be at
// least as long.
void SkinItem::downLoadBundle(const std::vector<std::string>& names, const std::vector<std::string>& urls,
                              const std::vector<std::filesystem::path>& savePaths) {
  // The callbacks hold a handle and test it, because a download may end after the row is gone.
  const Handle<SkinItem> item = this;
  for (std::size_t job = 0; job < names.size(); ++job) {
    const auto unit = jobs_.emplace_back(std::make_shared<DownloadUnit>());
    unit->name = names[job];
    unit->downUrl = urls[job];
    unit->savePath = savePaths[job];
    unit->progressFun.emplace_back([](DownloadUnit&, int, int) {});
    unit->completeFun.emplace_back([item](DownloadUnit& done) {
      if (item) item->OnDownloaded(done);
    });
    unit->errorFun.emplace_back([item](DownloadUnit& failed, const std::string& message) {
      Log::Warning("{}: {}", failed.name, message);
      if (item) item->OnDownloadFailed(failed);
    });
    DownloadMgr::Instance().DownloadAsync(unit);
  }
}

void SkinItem::OnDownloaded(const DownloadUnit& unit) {
  // The job leaves the list first. If the check below then fails, OnDownloadFailed finds no such
  // job and skips DeleteDownload.
  std::erase_if(jobs_, [&unit](const auto& job) { return job.get() == &unit; });
  // A file that arrived whole may still not be a skin; it has been deleted, and is fetched again.
  if (!DataManager::checkSkinAssest(BundleName())) return OnDownloadFailed(unit);
  Report(unit, "downloadSuccess");
  IsDownLoadFinshi = true;
  DownAnmiEnd();
}

void SkinItem::OnDownloadFailed(const DownloadUnit& unit) {
  // ClickItem starts a download only while this is false, so clearing it is what permits another
  // try.
  isdowning = false;
  Report(unit, "downloadFailed");
  // The next selection queues a job of its own, so this one stops trying.
  const auto job = std::ranges::find_if(jobs_, [&unit](const auto& each) { return each.get() == &unit; });
  if (job != jobs_.end()) {
    DownloadMgr::Instance().DeleteDownload(*job);
    jobs_.erase(job);
  }
}

void SkinItem::DropDownload() {
  checkingNetwork_ = false;
  isdowning = false;
  iconisplay = false;
  if (IsShown()) DownAnmiEnd();
}
