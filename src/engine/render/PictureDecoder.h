#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/media/Picture.h"

namespace engine {

// Threads that decode pictures, premultiply their alpha, shrink them to the size asked for and make their
// mipmaps, so that the main thread has only to upload them. It is used from one thread.
class PictureDecoder {
 public:
  // Of a file, or else of pixels in memory.
  struct Job {
    std::uint64_t ticket = 0;
    std::weak_ptr<const std::string> file;
    Picture pixels;
    PictureSize size;
    int mipmaps = 0;  // At most, each half the one before, down to a pixel.
  };

  struct Done {
    std::uint64_t ticket = 0;
    std::vector<Picture> levels;  // With premultiplied alpha, the picture itself first.
    bool opaque = false;
    std::string failure;  // Empty when it was decoded.
  };

  static constexpr std::size_t kMostWaitingBytes = std::size_t{64} << 20;

  PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;
  ~PictureDecoder();

  // A job whose file has gone by the time a thread is free for it is dropped unfinished.
  void Add(Job job);
  // Those finished since the last call, in the order they finished. Until they are taken, no further job
  // starts once they hold kMostWaitingBytes.
  std::vector<Done> Take();
  // Waits until a job has finished, and answers false when none was left to finish.
  bool WaitForOne();

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable_any idle_;
  std::deque<Job> waiting_;
  std::vector<Done> done_;
  std::size_t doneBytes_ = 0;
  int busy_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace engine
