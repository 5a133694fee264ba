#pragma once

#include <httplib.h>

#include <mutex>
#include <set>

namespace server {

// The library's server, but with a hold on its connections: its own stop waits seconds for an idle or stalled
// client. Each connection carries one request.
class Listener : public httplib::Server {
 public:
  void StopNow() {
    stop();
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    for (const socket_t socket : open_) shutdown(socket, SHUT_RDWR);
  }

 private:
  static constexpr time_t kReadSeconds = 5;
  static constexpr time_t kWriteSeconds = 30;

  bool process_and_close_socket(socket_t socket) override {
    const auto answer = [this](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, true, closed, nullptr);
    };
    const bool answered = Admit(socket) && httplib::detail::process_client_socket(socket, kReadSeconds, 0,
                                                                                  kWriteSeconds, 0, answer);
    const std::lock_guard lock(mutex_);
    open_.erase(socket);
    close(socket);
    return answered;
  }

  bool Admit(socket_t socket) {
    const std::lock_guard lock(mutex_);
    open_.insert(socket);
    return !stopped_;
  }

  std::mutex mutex_;
  std::set<socket_t> open_;
  bool stopped_ = false;
};

}  // namespace server
