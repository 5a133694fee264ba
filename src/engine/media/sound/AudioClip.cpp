/*
 * Holds a sound as a function that opens it at a given source frame and answers a reader. Encoded
 * files and plain samples differ only in that function, so Decoded and Stream treat both alike,
 * and Make checks the format of both. Unloading clears the function, after which nothing new can
 * be opened, while readers already handed out keep the bytes or samples alive by themselves.
 */
#include "engine/media/sound/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <utility>

#include "engine/io/AssetSource.h"
#include "engine/media/sound/SampleStream.h"
#include "engine/media/sound/Samples.h"

namespace engine {
namespace {

// A sound file in memory, opened with libsndfile.
class SoundFile {
 public:
  explicit SoundFile(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* self) -> sf_count_t { return std::ssize(*Of(self).bytes_); },
        .seek = [](sf_count_t offset, int whence, void* self) { return Of(self).Move(offset, whence); },
        .read = [](void* into, sf_count_t count, void* self) { return Of(self).Copy(into, count); },
        .tell = [](void* self) { return Of(self).at_; }};
    file_.reset(sf_open_virtual(&io, SFM_READ, &info_, this));
    // With no file to ask, libsndfile tells why the last opening failed.
    if (!file_) throw Error("the sound is damaged: {}", sf_strerror(nullptr));
  }
  // libsndfile keeps the address of this object for its callbacks, so it must neither be copied
  // nor move.
  SoundFile(const SoundFile&) = delete;

  const SF_INFO& Info() const { return info_; }
  // False when the file cannot get there.
  bool Seek(sf_count_t frame) { return frame == 0 || sf_seek(file_.get(), frame, SEEK_SET) == frame; }
  // Counts single samples, not frames, and `into` should hold whole frames. An error reads as 0,
  // the same as the end.
  std::size_t Read(std::span<float> into) {
    return std::max<sf_count_t>(0, sf_read_float(file_.get(), into.data(), std::ssize(into)));
  }

 private:
  static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }

  sf_count_t Move(sf_count_t offset, int whence) {
    const sf_count_t size = std::ssize(*bytes_);
    const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? at_ : size;
    // Keeps the position between 0 and the size: at 90 of 100 bytes, a move by 20 ends at 100.
    // Copy relies on this, as string::copy throws when it starts beyond the end.
    return at_ = from + std::clamp(offset, -from, size - from);
  }
  sf_count_t Copy(void* into, sf_count_t count) {
    const auto copied = static_cast<sf_count_t>(bytes_->copy(static_cast<char*>(into), count, at_));
    at_ += copied;
    return copied;
  }

  std::shared_ptr<const std::string> bytes_;
  sf_count_t at_ = 0;
  SF_INFO info_{};
  // Declared last, so it is closed first, while what its callbacks use still exists.
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, &sf_close};
};

}  // namespace

Ref<AudioClip> AudioClip::Decode(AssetSource& source, const std::string& path) {
  const auto bytes = std::make_shared<const std::string>(source.Read(path));
  // Each call opens a file of its own over the shared bytes, so readers do not disturb each
  // other's position.
  const auto open = [bytes](std::int64_t from) -> Reader {
    auto file = std::make_shared<SoundFile>(bytes);
    // What cannot be found is as good as silent.
    if (!file->Seek(from)) return [](std::span<float>) { return std::size_t{0}; };
    // Held by a shared pointer because std::function must be copyable; copies of one reader share
    // one position.
    return [file = std::move(file)](std::span<float> into) { return file->Read(into); };
  };
  try {
    // Opened for its header alone and closed again at the end of the statement.
    const SF_INFO info = SoundFile(bytes).Info();
    return Make(open, info.channels, info.samplerate, static_cast<double>(info.frames));
  } catch (const Error& failure) {
    throw Error("{}: {}", source.Describe(path), failure.what());
  }
}

Ref<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels, int rate) {
  const auto all = std::make_shared<const std::vector<float>>(std::move(interleaved));
  const auto open = [all, channels](std::int64_t from) -> Reader {
    // A start beyond the end becomes the end, where the reader answers 0.
    const auto start = std::min(all->size(), static_cast<std::size_t>(from * channels));
    return [all, at = start](std::span<float> into) mutable {
      const std::size_t count = std::min(into.size(), all->size() - at);
      std::copy_n(all->data() + std::exchange(at, at + count), count, into.begin());
      return count;
    };
  };
  // 96000 samples in two channels are 48000 frames.
  return Make(open, channels, rate, static_cast<double>(all->size()) / channels);
}

Ref<AudioClip> AudioClip::Make(Open open, int channels, int rate, double frames) {
  if (channels < 1 || channels > 8 || rate < 4000 || rate > 384'000 || frames < 1 ||
      frames / rate > kMaxSeconds) {
    throw Error("a sound of {} channels, {} Hz and {} frames is not supported", channels, rate, frames);
  }
  auto clip = std::make_shared<AudioClip>();
  clip->open_ = std::move(open);
  clip->channels_ = channels;
  clip->rate_ = rate;
  clip->length_ = frames / rate;
  return clip;
}

std::shared_ptr<Samples> AudioClip::Decoded() {
  if (!open_) return nullptr;
  std::shared_ptr<Samples> samples = decoded_.lock();
  // The clip keeps only a weak reference, so the samples go with their last user, and the next
  // call decodes afresh.
  if (!samples) decoded_ = samples = std::make_shared<Samples>(open_(0), channels_, rate_, length_);
  return samples;
}

std::shared_ptr<SampleStream> AudioClip::Stream(double fromSeconds) {
  if (!open_) return nullptr;
  return std::make_shared<SampleStream>(open_, channels_, rate_, Samples::FrameAt(length_),
                                        Samples::FrameAt(fromSeconds));
}

}  // namespace engine
