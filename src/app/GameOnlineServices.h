#pragma once

#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "foundation/ports/OnlineServices.h"
#include "online/save/GPGSSaveManager.h"
#include "services/download/DownloadMgr.h"

namespace app {

// Leads the calls of start-up and the scene moves to the services that the game has.
class GameOnlineServices : public OnlineServices {
 public:
  void SignInQuietly() override {
    if (GPGSSaveManager::Instance) GPGSSaveManager::Instance->GPLogin(false);
  }
  void DeliverDownloads() override { DownloadMgr::Instance().Update(); }
  void ShowBanner() override {
    if (auto* admob = BrelvanTools::AdmobManager::GetInstance()) admob->ShowBanner();
  }
};

}  // namespace app
