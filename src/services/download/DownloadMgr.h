#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>

#include "services/download/DownloadUnit.h"

class DownloadFileMac;

// Downloads files on worker threads, and tries each again and again until it is whole or cancelled.
// Every call, and every callback, is on the main thread.
class DownloadMgr {
 public:
  static constexpr std::size_t MAX_THREAD_COUNT = 20;

  // A service of the world, whose end stops the workers.
  static DownloadMgr& Instance();

  DownloadMgr();
  ~DownloadMgr();

  // Callbacks may still be added afterwards, until the next Update.
  void DownloadAsync(std::shared_ptr<DownloadUnit> info);
  // Blocks for up to three attempts, without callbacks. Fails while a worker has the same path.
  bool DownloadSync(std::shared_ptr<DownloadUnit> info);
  // What has arrived stays on disk, for a later job to resume.
  void DeleteDownload(const std::shared_ptr<DownloadUnit>& info);
  void ClearAllDownloads();

  // Runs the callbacks and retries failed jobs once their wait is over. Called once a frame: the waits are
  // measured by the frame clock, so that a run on a virtual clock repeats them exactly.
  void Update();

 private:
  using Job = std::shared_ptr<DownloadFileMac>;
  struct Worker;
  struct Failure {
    std::shared_ptr<DownloadUnit> unit;
    std::string message;
  };

  void UpdateComplete();
  void UpdateProgress();
  void UpdateError();
  void UpdateThread();
  static bool CheckNetworkActive();
  void ThreadLoop(std::stop_token stop, Worker& worker);

  // These need the lock held.
  void AddWorker();
  bool IsBeingWritten(const std::filesystem::path& path) const;
  std::deque<Job>::iterator NextJob();

  // Guards the four lists, the workers' jobs and the time.
  std::mutex _lock;
  std::deque<Job> _readyList;
  std::vector<std::unique_ptr<Worker>> _runningList;
  std::vector<std::shared_ptr<DownloadUnit>> _completeList;
  std::vector<Failure> _errorList;
  // The real time of the last frame, by which a worker tells whether a failed job's wait is over.
  double now_ = 0;
};
