#include "engine/render/PictureDecoder.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// Each holds a whole picture in memory, and the main thread needs a core of its own.
constexpr unsigned kMostThreads = 4;
// A software renderer draws each frame on every core, and the frame is due at once, whereas a picture
// decoded a few milliseconds later still comes in time.
constexpr int kNiceness = 10;

PictureDecoder::Done Decode(PictureDecoder::Job& job, const std::string* file) {
  PictureDecoder::Done done{.ticket = job.ticket};
  try {
    if (file) {
      ShrunkPicture shrunk = DecodeShrunk(*file, job.size);
      done.opaque = shrunk.opaque;
      done.levels.push_back(std::move(shrunk.picture));
    } else {
      Picture& picture = job.pixels;
      done.opaque = PremultiplyAlpha(picture.rgba);
      const bool smaller = job.size.width < picture.width || job.size.height < picture.height;
      done.levels.push_back(smaller ? ShrinkPicture(picture, job.size) : std::move(picture));
    }
    for (int level = 0; level < job.mipmaps; ++level) {
      const Picture& last = done.levels.back();
      if (last.width == 1 && last.height == 1) break;
      done.levels.push_back(ShrinkPicture(last, {std::max(1, last.width / 2), std::max(1, last.height / 2)}));
    }
  } catch (const std::exception& failure) {
    done.failure = failure.what();
  }
  return done;
}

}  // namespace

PictureDecoder::PictureDecoder() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
  for (unsigned at = 0; at < count; ++at) {
    threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

PictureDecoder::~PictureDecoder() {
  for (std::jthread& thread : threads_) thread.request_stop();
  threads_.clear();
}

void PictureDecoder::Add(Job job) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::vector<PictureDecoder::Done> PictureDecoder::Take() {
  std::vector<Done> done;
  {
    const std::scoped_lock lock(mutex_);
    done = std::exchange(done_, {});
    doneBytes_ = 0;
  }
  wake_.notify_all();
  return done;
}

bool PictureDecoder::WaitForOne() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return !done_.empty() || (waiting_.empty() && busy_ == 0); });
  return !done_.empty();
}

void PictureDecoder::Work(const std::stop_token& stop) {
  // On Linux a thread has a niceness of its own; failing to set it costs only the frames' pace.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return !waiting_.empty() && doneBytes_ < kMostWaitingBytes; })) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    const std::shared_ptr<const std::string> file = job.file.lock();
    if (file || job.pixels.width > 0) {
      ++busy_;
      lock.unlock();
      Done done = Decode(job, file.get());
      // The whole picture just freed would otherwise stay with this thread's part of the heap.
      malloc_trim(0);
      lock.lock();
      --busy_;
      for (const Picture& level : done.levels) doneBytes_ += level.rgba.size();
      done_.push_back(std::move(done));
    }
    idle_.notify_all();
  }
}

}  // namespace engine
