#pragma once

#include <httplib.h>

#include <mutex>
#include <set>

#include "server/WaitingRoom.h"
#include "server/Workers.h"

namespace server {

// The library's server, but with a hold on its connections: its own stop waits seconds for an idle or stalled
// client. Its workers take only requests that have come in whole, and there are more of them as more are
// busy, so that clients that are slow to ask or to read do not keep the others waiting. Each connection
// carries one request.
class Listener : public httplib::Server {
 public:
  Listener() {
    new_task_queue = [this] { return workers_ = new Workers(kMostWorkers); };
  }

  void StopNow() {
    // First, so that nothing is handed to the workers once they are gone.
    room_.Close();
    stop();
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    for (const socket_t socket : open_) shutdown(socket, SHUT_RDWR);
  }

 private:
  // Each holds a client being answered; past these, requests wait for one.
  static constexpr std::size_t kMostWorkers = 64;
  static constexpr time_t kReadSeconds = 5;
  static constexpr time_t kWriteSeconds = 30;

  // A worker's first sight of a connection, straight after it is accepted.
  bool process_and_close_socket(socket_t socket) override {
    room_.Add(socket);
    return true;
  }

  void Serve(socket_t socket) {
    const auto answer = [this](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, true, closed, nullptr);
    };
    if (Admit(socket)) {
      httplib::detail::process_client_socket(socket, kReadSeconds, 0, kWriteSeconds, 0, answer);
    }
    const std::lock_guard lock(mutex_);
    open_.erase(socket);
    close(socket);
  }

  bool Admit(socket_t socket) {
    const std::lock_guard lock(mutex_);
    open_.insert(socket);
    return !stopped_;
  }

  httplib::TaskQueue* workers_ = nullptr;
  std::mutex mutex_;
  std::set<socket_t> open_;
  bool stopped_ = false;
  // Last, so that its thread ends before what it uses.
  WaitingRoom room_{std::chrono::seconds(kReadSeconds),
                    [this](socket_t socket) { workers_->enqueue([this, socket] { Serve(socket); }); }};
};

}  // namespace server
