#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BrelvanTools/SDK/Singleton.h"
#include "BrelvanTools/promo/AppData.h"
#include "services/Engine.h"

namespace BrelvanTools {

// A call without arguments that components may listen to, each until it unsubscribes.
class PromoNotice {
 public:
  void Subscribe(engine::Component& owner, engine::Action action);
  void Unsubscribe(const engine::Component& owner);
  void Raise() const;

 private:
  std::vector<std::pair<engine::Handle<engine::Component>, engine::Action>> listeners_;
};

// Keeps the list of the maker's other apps that the promotion tiles show, and caches their pictures in the
// promotion folder. It reads the list cached from the last run, and fetches a fresh one once a run.
class PromoManager : public Singleton<PromoManager> {
 public:
  // Which picture a report is about.
  using AppDataReport = std::function<void(bool isIcon, bool isGif, bool isBanner)>;
  using AppList = std::shared_ptr<std::vector<AppData>>;

  static void Describe(engine::Schema<PromoManager>& schema);

  void Init() override;

  void ParsePathXml();
  void ParseXml(const std::string& path);
  // Always false.
  bool DownloadXML(bool parse);

  // Hands out every app once in a random order, then begins again.
  int GetAppIndex();

  // Fetches what is missing of the app's pictures. Each of the three reports once, whether its picture was
  // there, came, or failed to come; one already there reports before this returns.
  void DownloadAppData(int index, AppDataReport report);
  void DownloadAppIcon(const AppData& app, AppDataReport report);
  void DownloadAppGIF(const AppData& app, AppDataReport report);
  void DownloadAppBanner(const AppData& app, AppDataReport report);

  bool IsNewApp(const std::string& pkg) const;
  void SetIsNewFasle(const std::string& pkg);
  int GetNewAppNum() const;

  // Nothing raises these.
  PromoNotice RefreshIcon;
  PromoNotice RefreshGif;
  PromoNotice RefreshBanner;

  // The tiles share this very list, so that they see a re-read at once.
  AppList appList = std::make_shared<std::vector<AppData>>();
  std::vector<int> indexNums1;
  std::vector<int> indexNums2;
  int appIndex = -1;
  bool isInit = false;
  std::string urlXML;
  std::string savePath;
  std::string xmlPath;
  std::string downUrl;

 private:
  struct Picture {
    const char* suffix;
    std::string AppData::*remote;
    bool isIcon, isGif, isBanner;
  };

  void Awake() override { SetInstance(*this); }
  void Start() override;

  void DownloadPicture(const AppData& app, const Picture& picture, AppDataReport report);
  void PictureArrived(const std::string& file);

  // The requests that wait for each picture under way, so that one transfer serves them all.
  std::map<std::string, std::vector<Action>> waiting_;
};

}  // namespace BrelvanTools
