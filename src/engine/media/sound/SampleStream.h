#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/media/sound/Samples.h"

namespace engine {

class SampleConverter;

// A long sound as one voice plays it, from a given frame: a few seconds are decoded ahead of where it is
// heard, on a thread of its own, and dropped once they have been heard, so that a track of any length holds
// little. After the end it goes on from the start, in case the voice loops.
class SampleStream {
 public:
  // Enough to ride out a machine that is busy for a while.
  static constexpr std::int64_t kAheadFrames = 3 * Samples::kRate;

  // Reads the source from one of its frames on.
  using Open = std::function<Samples::Reader(std::int64_t sourceFrame)>;

  // The first quarter of a second is decoded before this returns.
  SampleStream(Open open, int channels, int rate, std::int64_t frameCount, std::int64_t from);
  SampleStream(const SampleStream&) = delete;
  ~SampleStream();

  std::int64_t FrameCount() const { return frameCount_; }
  std::int64_t From() const { return from_; }
  // The samples held, in bytes.
  static constexpr std::size_t HeldBytes() { return 2 * kCapacity * sizeof(std::int16_t); }

  // Device thread. The interleaved frame `played` frames after `From()`, looping over the end, or null while
  // it is not decoded.
  const std::int16_t* Frame(std::int64_t played) const {
    if (played >= written_.load(std::memory_order_acquire)) return nullptr;
    return ring_.get() + 2 * (played % kCapacity);
  }
  // Device thread: the frames before `played` will not be asked for again.
  void Played(std::int64_t played);
  // Until `Frame(played)` answers.
  void Await(std::int64_t played) const;

 private:
  // A step gives a quarter of a second, and never more than half.
  static constexpr std::int64_t kStepFrames = Samples::kRate / 2;
  static constexpr std::int64_t kCapacity = kAheadFrames + kStepFrames;

  void Seek(std::int64_t frame);
  // Decodes one step into the ring, as far as there is room.
  void Fill();
  void Decode(const std::stop_token& stop);

  Open open_;
  int channels_;
  int rate_;
  std::int64_t frameCount_;
  std::int64_t from_;
  std::int64_t framesPerStep_;
  std::unique_ptr<std::int16_t[]> ring_;
  std::atomic<std::int64_t> written_ = 0;
  std::atomic<std::int64_t> played_ = 0;

  // The decoder's own.
  std::unique_ptr<SampleConverter> converter_;
  std::vector<std::int16_t> step_;
  // The frame of the clip that comes next, and how many frames that come before it are still to be dropped.
  std::int64_t at_ = 0;
  std::int64_t skip_ = 0;
  std::jthread decoder_;
};

}  // namespace engine
