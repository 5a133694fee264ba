#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string_view>

#include "engine/core/Log.h"
#include "services/download/DownloadUnit.h"

class PartialFile;
namespace engine {
struct HttpHead;
}

enum class DownloadMacState { None, ResetSize, Download, Md5, Complete, Error };

// One download's attempts. All but its unit and its two sizes belong to the thread that runs it.
class DownloadFileMac {
 public:
  // For connecting, and for the longest silence afterwards.
  static constexpr std::chrono::milliseconds TimeOutWait{5000};

  // A failed job waits this long before its next attempt, twice as long after each further failure, but never
  // longer than the longest wait, so that a failing server is not asked again every frame.
  static constexpr double FirstRetryWait = 1;
  static constexpr double LongestRetryWait = 60;

  // `largestUnstated` bounds a file whose length the server does not give.
  DownloadFileMac(std::shared_ptr<DownloadUnit> unit, int largestUnstated)
      : _downUnit(std::move(unit)), largestUnstated_(largestUnstated) {}

  // One attempt, which resumes from the bytes on disk. `_state` tells how it ended.
  void Run(std::stop_token stop = {});
  // Whether the owner should hear that this attempt failed.
  bool IsNeedErrorCall() const { return _tryCount == 3 || _tryCount == 10 || _tryCount == 100; }
  std::string_view StateName() const;
  // Logs the failure of an attempt, unless it is the one that this job logged last.
  void LogFailure(engine::log::Level level, std::string line);

  // After a failed attempt: the time of the frame clock from which the job may be attempted again. The wait
  // starts again from the first once an attempt has received bytes. Called with the downloader's lock held.
  void PostponeFrom(double now);
  bool IsDue(double now) const { return retryAt_ <= now; }

  const std::shared_ptr<DownloadUnit> _downUnit;
  std::atomic<int> _curSize = 0;
  std::atomic<int> _allSize = 0;
  DownloadMacState _state = DownloadMacState::None;
  int _tryCount = 0;
  std::string _error;

 private:
  bool ResetSize();
  int GetWebFileSize(const std::string& url);
  bool Download();
  bool Fetch(PartialFile& file);
  bool AcceptReply(const engine::HttpHead& head, PartialFile& file);
  void SetSize(std::int64_t size);
  bool CheckMd5();
  static std::string GetMD5HashFromFile(const std::filesystem::path& path);
  bool Fail(std::string error);

  const int largestUnstated_;
  std::stop_token stop_;
  // Whether the current attempt has received any of the file.
  bool received_ = false;
  std::string lastLogged_;
  // These two belong to the downloader's lock.
  int failuresInARow_ = 0;
  double retryAt_ = 0;
};
