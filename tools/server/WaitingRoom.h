#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// Holds the connections whose request has not yet come in whole, all on one thread that polls them, and hands
// each on once its head has arrived. So a client that is slow to send, or sends nothing, ties up no worker;
// it is cut off once it has had its time.
class WaitingRoom {
 public:
  // `ready` takes over a socket whose head has arrived, on the room's thread.
  WaitingRoom(std::chrono::milliseconds patience, std::function<void(int socket)> ready);
  // Closes what still waits.
  ~WaitingRoom();

  // Takes the socket over; once the room is closed, closes it at once.
  void Add(int socket);
  // Closes what waits and hands on nothing more.
  void Close();

 private:
  using Clock = std::chrono::steady_clock;
  struct Guest {
    int socket;
    Clock::time_point deadline;
  };

  void Run();
  // Adds the arrivals to the guests, or tells that the room is closed.
  bool TakeArrivals();
  // Milliseconds until the first deadline, or -1 for none.
  int Wait() const;
  // True once the socket has been handed on or closed.
  bool Settle(int socket, std::uint32_t events) const;
  void CloseLate();

  const std::chrono::milliseconds patience_;
  const std::function<void(int)> ready_;
  const int poller_;
  const int wake_;
  std::map<int, Clock::time_point> guests_;  // By socket; only the room's thread touches them.

  std::mutex mutex_;
  std::vector<Guest> arrivals_;
  bool closed_ = false;
  std::jthread thread_;
};

}  // namespace server
