#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct DownloadUnit;

using DonwloadErrorCallBack = std::function<void(DownloadUnit& downUnit, const std::string& msg)>;
using DonwloadProgressCallBack = std::function<void(DownloadUnit& downUnit, int curSize, int allSize)>;
using DonwloadCompleteCallBack = std::function<void(DownloadUnit& downUnit)>;

// A file to download, as its owner sees it. Once it is queued, the owner changes only its callbacks.
struct DownloadUnit {
  // For the log.
  std::string name;
  std::string downUrl;
  std::filesystem::path savePath;
  // In bytes. At 0 or less the server is asked; -1 means that it does not say.
  std::atomic<int> size = 0;
  // In lower-case hex. Empty for no check.
  std::string md5;
  // Cancelled or delivered: no callback runs again.
  std::atomic<bool> isDelete = false;

  // These run on the main thread, in the order they were added.
  std::vector<DonwloadErrorCallBack> errorFun;
  std::vector<DonwloadProgressCallBack> progressFun;
  std::vector<DonwloadCompleteCallBack> completeFun;
};
