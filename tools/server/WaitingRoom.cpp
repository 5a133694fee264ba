#include "server/WaitingRoom.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ranges>
#include <string_view>

#include "engine/core/Error.h"

namespace server {
namespace {

// Far more than any head that the game sends. A longer one is refused rather than handed on, because a worker
// would wait for its end.
constexpr std::size_t kHeadBytes = 16 << 10;
constexpr std::string_view kTooLong =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

enum class Head { Whole, Partial, TooLong, Gone };

// Looks at what has come in without taking it, so that the library still reads it from the start.
Head Peek(int socket) {
  thread_local std::array<char, kHeadBytes> buffer;
  const ssize_t count = recv(socket, buffer.data(), buffer.size(), MSG_PEEK | MSG_DONTWAIT);
  if (count < 0)
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Head::Partial : Head::Gone;
  if (count == 0) return Head::Gone;
  if (std::string_view(buffer.data(), count).find("\r\n\r\n") != std::string_view::npos) return Head::Whole;
  return std::size_t(count) == buffer.size() ? Head::TooLong : Head::Partial;
}

void Wake(int wake) {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
}

}  // namespace

WaitingRoom::WaitingRoom(std::chrono::milliseconds patience, std::function<void(int socket)> ready)
    : patience_(patience),
      ready_(std::move(ready)),
      poller_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  epoll_event wakeUp{.events = EPOLLIN, .data = {.fd = wake_}};
  if (poller_ < 0 || wake_ < 0 || epoll_ctl(poller_, EPOLL_CTL_ADD, wake_, &wakeUp) != 0) {
    const int error = errno;
    close(poller_);
    close(wake_);
    throw engine::Error("cannot open the server's waiting room: {}", std::strerror(error));
  }
  thread_ = std::jthread([this] { Run(); });
}

WaitingRoom::~WaitingRoom() {
  Close();
  close(wake_);
  close(poller_);
}

void WaitingRoom::Add(int socket) {
  std::unique_lock lock(mutex_);
  if (closed_) {
    lock.unlock();
    close(socket);
    return;
  }
  arrivals_.push_back({socket, Clock::now() + patience_});
  lock.unlock();
  Wake(wake_);
}

void WaitingRoom::Close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  Wake(wake_);
  if (thread_.joinable()) thread_.join();
  for (const auto& [socket, deadline] : guests_) close(socket);
  for (const Guest& guest : arrivals_) close(guest.socket);
  guests_.clear();
  arrivals_.clear();
}

void WaitingRoom::Run() {
  std::array<epoll_event, 64> events;
  while (TakeArrivals()) {
    // A failed wait reports nothing, so it only brings the deadlines sooner.
    const int count = epoll_wait(poller_, events.data(), events.size(), Wait());
    for (int index = 0; index < count; ++index) {
      const int socket = events[index].data.fd;
      if (socket == wake_) {
        std::uint64_t wakes;
        [[maybe_unused]] const ssize_t read = ::read(wake_, &wakes, sizeof wakes);
      } else if (Settle(socket, events[index].events)) {
        guests_.erase(socket);
      }
    }
    CloseLate();
  }
}

bool WaitingRoom::TakeArrivals() {
  const std::lock_guard lock(mutex_);
  if (closed_) return false;
  for (const Guest& guest : arrivals_) {
    // Told only of what comes in from now on, since a look leaves the bytes where they are; what is there
    // already is told at once.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = guest.socket}};
    if (epoll_ctl(poller_, EPOLL_CTL_ADD, guest.socket, &event) == 0) {
      guests_.emplace(guest.socket, guest.deadline);
    } else {
      close(guest.socket);
    }
  }
  arrivals_.clear();
  return true;
}

int WaitingRoom::Wait() const {
  if (guests_.empty()) return -1;
  const auto soonest = std::ranges::min(guests_ | std::views::values);
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
  return int(std::clamp(left, std::chrono::milliseconds(0), patience_).count());
}

bool WaitingRoom::Settle(int socket, std::uint32_t events) const {
  switch (Peek(socket)) {
    case Head::Whole:
      epoll_ctl(poller_, EPOLL_CTL_DEL, socket, nullptr);
      ready_(socket);
      return true;
    case Head::TooLong: send(socket, kTooLong.data(), kTooLong.size(), MSG_DONTWAIT | MSG_NOSIGNAL); break;
    case Head::Partial:
      // A client that has stopped sending will never finish its head.
      if ((events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) == 0) return false;
      break;
    case Head::Gone: break;
  }
  close(socket);
  return true;
}

void WaitingRoom::CloseLate() {
  const auto now = Clock::now();
  std::erase_if(guests_, [now](const auto& guest) {
    if (guest.second > now) return false;
    close(guest.first);
    return true;
  });
}

}  // namespace server
