/*
 * Moves download jobs between the main thread and a pool of workers. A job goes from _readyList to
 * a worker's record; success puts its unit on _completeList, and failure leaves the job on the
 * record until UpdateThread sets its wait and queues it again. The lists change under _lock, and
 * Update calls back with the lock released, because a callback may call DownloadAsync, which takes
 * it. Cancelling only sets isDelete, which the later steps check.
 */
#include "services/download/DownloadMgr.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/io/http/ActiveTransfer.h"
#include "platform/Settings.h"
#include "services/Engine.h"
#include "services/download/DownloadFileMac.h"
#include "services/network/NetworkTool.h"

namespace {

constexpr int kSyncAttempts = 3;

// One owner's failure must not cost the others their news.
template <class Call>
void Guarded(std::string_view step, const Call& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    Log::Error("{} {}", step, failure.what());
  }
}

// The list is a copy, because a callback may change it.
template <class Callback, class... Args>
void CallAll(std::vector<Callback> callbacks, DownloadUnit& unit, const Args&... args) {
  for (const Callback& callback : callbacks) callback(unit, args...);
}

int LargestBundle() { return Service<platform::Settings>().largestBundle; }

template <class List>
List TakeAll(std::mutex& mutex, List& list) {
  const std::lock_guard lock(mutex);
  return std::exchange(list, {});
}

}  // namespace

// A thread and its job. It stays on record until it has ended, so its path is not given to another too soon.
struct DownloadMgr::Worker {
  Job job;
  bool ended = false;
  // Covers the gaps between a job's requests, in which a virtual clock would race ahead.
  ActiveTransfer active;
  // Declared last so that it is destroyed first: its join comes before the members that the thread
  // uses go.
  std::jthread thread;
};

DownloadMgr& DownloadMgr::Instance() { return Service<DownloadMgr>(); }

DownloadMgr::DownloadMgr() = default;

DownloadMgr::~DownloadMgr() {
  // Workers look at each other's records, so all must have ended before any record goes.
  for (const auto& worker : _runningList) worker->thread.request_stop();
  for (const auto& worker : _runningList) worker->thread.join();
}

void DownloadMgr::DownloadAsync(std::shared_ptr<DownloadUnit> info) {
  if (!info) return;
  const std::lock_guard lock(_lock);
  _readyList.push_back(std::make_shared<DownloadFileMac>(std::move(info), LargestBundle()));
  AddWorker();
}

bool DownloadMgr::DownloadSync(std::shared_ptr<DownloadUnit> info) {
  if (!info) return false;
  // Held throughout, so that no worker takes up the path meanwhile.
  const std::lock_guard lock(_lock);
  if (IsBeingWritten(info->savePath)) return false;
  DownloadFileMac job(info, LargestBundle());
  try {
    while (job._tryCount < kSyncAttempts && job._state != DownloadMacState::Complete) job.Run();
  } catch (const std::exception& failure) {
    Log::Error("Error DownloadSync {} {} {}", job.StateName(), info->name, failure.what());
  }
  return job._state == DownloadMacState::Complete;
}

void DownloadMgr::DeleteDownload(const std::shared_ptr<DownloadUnit>& info) {
  if (info) info->isDelete = true;
}

void DownloadMgr::ClearAllDownloads() {
  const std::lock_guard lock(_lock);
  for (const Job& job : _readyList) DeleteDownload(job->_downUnit);
  for (const auto& worker : _runningList) {
    if (worker->job) DeleteDownload(worker->job->_downUnit);
  }
  for (const auto& unit : _completeList) DeleteDownload(unit);
}

void DownloadMgr::Update() {
  UpdateComplete();
  UpdateProgress();
  UpdateError();
  // Last, so that what a callback has just cancelled is dropped in the same frame.
  UpdateThread();
}

void DownloadMgr::UpdateComplete() {
  // One at a time, so that a callback's ClearAllDownloads still reaches the rest.
  for (std::unique_lock lock(_lock); !_completeList.empty(); lock.lock()) {
    const auto unit = std::move(_completeList.front());
    _completeList.erase(_completeList.begin());
    lock.unlock();
    // The exchange skips a cancelled unit and marks a finished one, so that an older failure still
    // on _errorList is not reported after completion.
    if (unit->isDelete.exchange(true)) continue;
    Log::Info("UpdateComplete");
    Guarded("UpdateComplete", [&] {
      const int size = unit->size;
      CallAll(unit->progressFun, *unit, size, size);
      CallAll(unit->completeFun, *unit);
    });
  }
}

void DownloadMgr::UpdateProgress() {
  // The copied pointers keep the jobs alive while the callbacks run unlocked. The worker may still
  // be writing, so the two sizes read below are atomic.
  std::vector<Job> jobs;
  std::unique_lock lock(_lock);
  for (const auto& worker : _runningList) {
    if (worker->job) jobs.push_back(worker->job);
  }
  lock.unlock();
  for (const Job& job : jobs) {
    DownloadUnit& unit = *job->_downUnit;
    const int allSize = job->_allSize;
    if (unit.isDelete || allSize < 1) continue;
    Guarded("UpdateProgress", [&] { CallAll(unit.progressFun, unit, job->_curSize.load(), allSize); });
  }
}

void DownloadMgr::UpdateError() {
  const std::vector<Failure> failures = TakeAll(_lock, _errorList);
  if (!failures.empty()) Log::Info("_errorList.Count{}", failures.size());
  for (const Failure& failure : failures) {
    Log::Info("errorFun");
    DownloadUnit& unit = *failure.unit;
    if (unit.isDelete || unit.errorFun.empty()) continue;
    Log::Info("errorFun callback");
    Guarded("UpdateError", [&] { CallAll(unit.errorFun, unit, failure.message); });
  }
}

void DownloadMgr::UpdateThread() {
  const std::lock_guard lock(_lock);
  now_ = Time::RealNow();
  for (const auto& worker : _runningList) {
    if (!worker->job) continue;
    if (worker->job->_downUnit->isDelete) {
      worker->thread.request_stop();
    } else if (worker->ended) {
      // A worker that ended with a job has failed at it, as ThreadLoop clears the job on success.
      worker->job->PostponeFrom(now_);
      _readyList.push_back(worker->job);
    }
  }
  // Erasing a record joins its thread. The thread sets ended as its last step under the lock held
  // here, so the join cannot wait on that lock.
  std::erase_if(_runningList, [](const auto& worker) { return worker->ended; });
  std::erase_if(_readyList, [](const Job& job) { return job->_downUnit->isDelete.load(); });
  // Adds at most one worker a frame, and none while offline. A job that is not yet due starts no
  // thread.
  if (NextJob() != _readyList.end() && CheckNetworkActive()) AddWorker();
}

bool DownloadMgr::CheckNetworkActive() { return NetworkTool::IsNetworkReachability(); }

void DownloadMgr::ThreadLoop(std::stop_token stop, Worker& worker) {
  std::unique_lock lock(_lock);
  for (auto next = NextJob(); next != _readyList.end() && !stop.stop_requested(); next = NextJob()) {
    // Recording the job before the lock is released reserves its path, so that NextJob passes over
    // others with the same one.
    const Job job = worker.job = *next;
    _readyList.erase(next);
    lock.unlock();
    try {
      job->Run(stop);
    } catch (const std::exception& failure) {
      job->LogFailure(Log::Level::Error, fmt::format("ThreadLoop {}", failure.what()));
    }
    lock.lock();
    if (job->_state == DownloadMacState::Complete) {
      _completeList.push_back(job->_downUnit);
      worker.job = nullptr;
      continue;
    }
    // An exception from the MD5 check, for one, leaves the state at Md5 and ends up here.
    if (job->_state != DownloadMacState::Error) {
      job->LogFailure(Log::Level::Info,
                      fmt::format("Error DownloadMacState {} {}", job->StateName(), job->_downUnit->name));
    } else if (job->IsNeedErrorCall()) {
      _errorList.push_back({job->_downUnit, std::exchange(job->_error, {})});
    }
    // The failed job stays in worker.job, which keeps its path reserved until UpdateThread has set
    // the wait.
    break;
  }
  worker.ended = true;
}

void DownloadMgr::AddWorker() {
  if (_runningList.size() >= MAX_THREAD_COUNT) return;
  auto worker = std::make_unique<Worker>();
  // The caller holds _lock, so the thread waits at the start of ThreadLoop until its record is on
  // the list. The record sits on the heap, so self stays valid when the pointer moves.
  worker->thread = std::jthread([this, &self = *worker](std::stop_token stop) { ThreadLoop(stop, self); });
  _runningList.push_back(std::move(worker));
}

bool DownloadMgr::IsBeingWritten(const std::filesystem::path& path) const {
  return std::ranges::any_of(_runningList, [&](const auto& worker) {
    // Both paths are normalised as text, so "a/./b" and "a/b" count as the same file.
    return worker->job && worker->job->_downUnit->savePath.lexically_normal() == path.lexically_normal();
  });
}

std::deque<DownloadMgr::Job>::iterator DownloadMgr::NextJob() {
  // Takes the first job that may run, so one that is waiting or whose path is busy does not block
  // those behind it. A new job has retryAt_ at 0 and is due at once.
  return std::ranges::find_if(_readyList, [this](const Job& job) {
    return !job->_downUnit->isDelete && job->IsDue(now_) && !IsBeingWritten(job->_downUnit->savePath);
  });
}
