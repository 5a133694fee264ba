/*
 * Keeps the promotion list and the picture cache on disk. `Start` reads the list saved earlier,
 * then downloads a fresh one and reads it again when that ends. Callers take an index from
 * `GetAppIndex` and hand it to `DownloadAppData`, which reports each picture once it is cached or
 * its download has ended. Requests for one picture share a download through `waiting_`, keyed by
 * the file's path.
 */
#include "BrelvanTools/promo/PromoManager.h"

#include <algorithm>
#include <filesystem>

#include "BrelvanTools/promo/PromoFiles.h"
#include "BrelvanTools/promo/PromoList.h"
#include "BrelvanTools/tools/FileTool.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace BrelvanTools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListPath = "V2/GameAndroid.xml";
constexpr const char* kNewKey = "appIsNew";

}  // namespace

void PromoNotice::Subscribe(engine::Component& owner, engine::Action action) {
  listeners_.emplace_back(&owner, std::move(action));
}

void PromoNotice::Unsubscribe(const engine::Component& owner) {
  std::erase_if(listeners_, [&](const auto& listener) { return listener.first.Get() == &owner; });
}

void PromoNotice::Raise() const {
  // Since the round runs on a copy, subscribing or unsubscribing during it counts from the next
  // `Raise`.
  const auto listeners = listeners_;  // A listener may unsubscribe.
  for (const auto& [owner, action] : listeners) {
    if (owner) action();
  }
}

void PromoManager::Describe(engine::Schema<PromoManager>&) {}

void PromoManager::Init() {
  if (isInit) return;
  isInit = true;
  engine::log::Info("PromoManager Init");
}

void PromoManager::Start() {
  const auto& settings = engine::Service<platform::Settings>();
  downUrl = settings.Address(settings.promotionServer) + "/";
  urlXML = downUrl + kListPath;
  savePath = settings.dataDir.string() + "/Promotion/savePath/";
  xmlPath = savePath + "Game.xml";
  std::error_code ignored;
  fs::create_directories(savePath, ignored);
  // The saved list comes first, so that there are apps to show before the download ends, or
  // without a network.
  ParsePathXml();
  DownloadXML(true);
}

// Rebuilds the picture paths after each reading, since the list does not carry them. They must be
// put together just as `DownloadPicture` does it, or a cached picture would be looked for under
// another name.
void PromoManager::ParsePathXml() {
  ParseXml(xmlPath);
  for (AppData& app : *appList) {
    app.iconPath = savePath + app.packageName + PromoFiles::kIcon;
    app.gifPath = savePath + app.packageName + PromoFiles::kGif;
    app.bannerPath = savePath + app.packageName + PromoFiles::kBanner;
  }
  engine::log::Info("ParsePathXml解析完毕");
}

void PromoManager::ParseXml(const std::string& path) {
  // Without a file the present list stays. With one the list is emptied first, and after a fault
  // it holds just the gifts read before it.
  if (!fs::exists(path)) return;
  appList->clear();
  try {
    ReadPromoList(engine::ReadFile(path), engine::Service<platform::Settings>().applicationId, *appList);
  } catch (const std::exception& failure) {
    engine::log::Error("{}", failure.what());
  }
}

bool PromoManager::DownloadXML(bool parse) {
  // The callback ignores the outcome: after a failed download it still parses whatever list is on
  // the disk. The value returned below says nothing about the download.
  StartRoutine(FileTool::DownLoadFile(urlXML, xmlPath, [this, parse](bool) {
    if (parse) {
      ParsePathXml();
      engine::log::Info("下载urlXML,并且解析");
    } else {
      engine::log::Info("下载urlXML,不解析");
    }
  }));
  return false;
}

// Draws without repeats: `indexNums1` holds the indices still to come in this round, `indexNums2`
// those already given. With three apps, drawing 2, 0 and 1 empties the first, and the fourth call
// moves all three back. If the count no longer matches the list, the indices are made anew. An
// empty list also gives 0, so the answer alone does not prove that there is an app.
int PromoManager::GetAppIndex() {
  const int count = static_cast<int>(appList->size());
  if (count == 0) {
    engine::log::Info("这里还没解析完就返回了");
    return 0;
  }
  if (indexNums1.empty()) {
    if (static_cast<int>(indexNums2.size()) == count) {
      indexNums1 = indexNums2;
    } else {
      for (int index = 0; index < count; ++index) indexNums1.push_back(index);
    }
    indexNums2.clear();
  }
  const int position = engine::random::Whole(0, static_cast<int>(indexNums1.size()));
  appIndex = indexNums1[position];
  indexNums2.push_back(appIndex);
  indexNums1.erase(indexNums1.begin() + position);
  return appIndex;
}

void PromoManager::DownloadAppData(int index, AppDataReport report) {
  if (index < 0 || index >= static_cast<int>(appList->size())) return;
  // The list may be read again meanwhile.
  const AppData app = (*appList)[index];
  DownloadAppIcon(app, report);
  DownloadAppGIF(app, report);
  DownloadAppBanner(app, report);
}

void PromoManager::DownloadAppIcon(const AppData& app, AppDataReport report) {
  DownloadPicture(app, {PromoFiles::kIcon, &AppData::iconPath_down, true, false, false}, std::move(report));
}

void PromoManager::DownloadAppGIF(const AppData& app, AppDataReport report) {
  DownloadPicture(app, {PromoFiles::kGif, &AppData::gifPath_down, false, true, false}, std::move(report));
}

void PromoManager::DownloadAppBanner(const AppData& app, AppDataReport report) {
  DownloadPicture(app, {PromoFiles::kBanner, &AppData::bannerPath_down, false, false, true},
                  std::move(report));
}

void PromoManager::DownloadPicture(const AppData& app, const Picture& picture, AppDataReport report) {
  const std::string file = savePath + app.packageName + picture.suffix;
  // Captured by value, because the report may run long after this call has returned.
  Action done = [report, picture] {
    if (report) report(picture.isIcon, picture.isGif, picture.isBanner);
  };
  // A cached picture is reported before this call returns, so the caller must be ready for the
  // report when it asks.
  if (fs::exists(file)) {
    done();
    return;
  }
  // Only the first request for a file starts a download; later ones join its list. The report is
  // entered before the start, because the end of the download looks for it here.
  auto [waiting, isFirst] = waiting_.try_emplace(file);
  waiting->second.push_back(std::move(done));
  if (!isFirst) return;
  // The file appears only once it is whole, since its presence alone says that the picture is cached.
  StartRoutine(FileTool::DownLoadFile(downUrl + app.*picture.remote, file,
                                      [this, file](bool) { PictureArrived(file); }));
}

// Also runs after a failed download, so a report does not promise that the file exists. As the
// entry is gone by then, a later request tries again.
void PromoManager::PictureArrived(const std::string& file) {
  const auto found = waiting_.find(file);
  if (found == waiting_.end()) return;
  // Taken out of the map before any report runs: a report that asks for the same picture again
  // then makes a new entry and does not change the list being walked.
  const std::vector<Action> reports = std::move(found->second);
  waiting_.erase(found);
  for (const Action& report : reports) report();
}

// A missing mark reads as 0, so an app counts as new until `SetIsNewFasle` stores 1.
bool PromoManager::IsNewApp(const std::string& pkg) const {
  return engine::Service<engine::Preferences>().GetInt(kNewKey + pkg, 0) == 0;
}

// Straight to the store: the mark belongs to this device, not to the player's saved state.
void PromoManager::SetIsNewFasle(const std::string& pkg) {
  engine::Service<engine::Preferences>().SetInt(kNewKey + pkg, 1);
}

int PromoManager::GetNewAppNum() const {
  return static_cast<int>(
      std::ranges::count_if(*appList, [this](const AppData& app) { return IsNewApp(app.packageName); }));
}

}  // namespace BrelvanTools
