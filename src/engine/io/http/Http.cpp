/*
 * Runs each request on a thread of its own and carries its outcome to the HttpTransfer that the
 * main thread holds. Send creates a Job, whose thread fills in the result and the body and then
 * sets an atomic flag; Poll sees the flag, moves both into the transfer and drops the Job. That
 * flag is the whole hand-over, so no lock is needed.
 */
#include "engine/io/http/Http.h"

#include <fmt/core.h>

#include <atomic>
#include <thread>

#include "engine/io/http/ActiveTransfer.h"
#include "engine/io/http/CurlExchange.h"

namespace engine {
namespace {

std::atomic<bool> processOffline = false;

}  // namespace

// The working side of one transfer. Its thread owns the result and the body until it sets `finished_`.
class Http::Job {
 public:
  // The copied stop source shares its state with the transfer's, so destroying the transfer stops
  // the job. The weak reference is what lets that happen while the job still runs.
  Job(HttpRequest request, const Ref<HttpTransfer>& transfer)
      : request_(std::move(request)), transfer_(transfer), stop_(transfer->stop_) {
    // Decided here, so that the failure shows in the very next frame on every run.
    if (IsOffline()) {
      result_ = OfflineResult();
      finished_ = true;
    } else {
      thread_ = std::jthread([this] { Run(); });
    }
  }

  void CancelAndWait() {
    stop_.request_stop();
    if (thread_.joinable()) thread_.join();
  }

  // Returns whether the job is over.
  bool Publish() {
    // Read before progress_, so that a job seen as finished also shows its final progress, which
    // Run stores first.
    const bool finished = finished_;
    if (const Ref<HttpTransfer> transfer = transfer_.lock()) {
      transfer->progress_ = progress_;
      if (finished) {
        transfer->result_ = std::move(result_);
        transfer->body_ = std::move(body_);
        transfer->done_ = true;
      }
    }
    return finished;
  }

 private:
  void Run() {
    try {
      const HttpReceiver receiver{[this](const HttpHead& head) { return TakeHead(head); },
                                  [this](std::string_view bytes) { return TakeBody(bytes); }};
      result_ = RunCurlExchange(request_, receiver, stop_.get_token());
    } catch (const std::exception& failure) {
      // The outcome is still NetworkError, its default, because the throw came before the
      // assignment.
      result_.error = failure.what();
    }
    // Replaces the Cancelled outcome that refusing the body led to.
    if (tooLarge_) {
      result_.outcome = HttpOutcome::NetworkError;
      result_.error = fmt::format("The reply is larger than {} bytes", request_.maxBodyBytes);
    }
    if (result_.Succeeded() || result_.outcome == HttpOutcome::ErrorStatus) {
      progress_ = 1;
    } else {
      body_ = std::string();
    }
    // Must stay last: from here on the main thread may move the result and the body away.
    finished_ = true;
  }

  bool TakeHead(const HttpHead& head) {
    // A Head reply can state a length although no body follows, so that length must not count
    // against the limit.
    if (request_.method != HttpMethod::Head && head.contentLength > 0) expected_ = head.contentLength;
    return Admit(expected_);
  }

  bool TakeBody(std::string_view bytes) {
    received_ += bytes.size();
    if (!Admit(received_)) return false;
    if (request_.keepBody) body_ += bytes;
    if (expected_ > 0) progress_ = static_cast<float>(received_) / static_cast<float>(expected_);
    return true;
  }

  bool Admit(std::size_t bodyBytes) {
    // With the default limit, a body of 33,554,432 bytes passes and one byte more fails.
    tooLarge_ = request_.keepBody && bodyBytes > request_.maxBodyBytes;
    return !tooLarge_;
  }

  const ActiveTransfer active_;
  const HttpRequest request_;
  const std::weak_ptr<HttpTransfer> transfer_;
  std::stop_source stop_;

  HttpResult result_;
  std::string body_;
  std::size_t expected_ = 0;
  std::size_t received_ = 0;
  bool tooLarge_ = false;
  std::atomic<float> progress_ = 0;
  std::atomic<bool> finished_ = false;

  // Last, so that it is joined before anything it uses is destroyed.
  std::jthread thread_;
};

Http::Http() = default;

Http::~Http() {
  for (const auto& job : jobs_) job->CancelAndWait();
  // Every thread has been joined by now, so this publishes and erases all the jobs.
  Poll();
}

Ref<HttpTransfer> Http::Send(HttpRequest request) {
  auto transfer = std::make_shared<HttpTransfer>();
  jobs_.push_back(std::make_unique<Job>(std::move(request), transfer));
  return transfer;
}

void Http::Poll() {
  std::erase_if(jobs_, [](const auto& job) { return job->Publish(); });
}

void Http::SetOffline(bool offline) { processOffline = offline; }

bool Http::IsOffline() { return processOffline; }

int Http::ActiveTransfers() { return ActiveTransfer::Count(); }

}  // namespace engine
