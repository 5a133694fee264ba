/*
 * Decodes pictures and sound from a file held in memory. State opens the container over Source and
 * checks its size and length; a Track then pulls packets from the container and gives the frames
 * of one stream. Seek moves a pair of frames forward and Frame turns the shown one into RGBA, so a
 * Seek must come first. ReadSound works on a State of its own and leaves the pictures where they
 * are.
 */
#include "engine/media/video/VideoFile.h"

#include <algorithm>
#include <cstring>

#include "engine/media/video/Libav.h"

namespace engine {
namespace {

using libav::Check;
using libav::Owned;

constexpr std::string_view kDamaged = "the video is damaged";
// 67,108,864 floats, or 256 MiB; at 48 kHz in stereo that is about 699 s, more than kMaxSeconds.
constexpr std::size_t kMostSamples = 64 << 20;

// The file in memory, as the only thing that the library can read.
struct Source {
  static int Read(void* self, std::uint8_t* into, int wanted) {
    auto& [bytes, at] = *static_cast<Source*>(self);
    // A seek may have gone past the end, where copy() would throw. The library wants AVERROR_EOF,
    // not 0, for the end.
    if (at >= bytes->size()) return AVERROR_EOF;
    const std::size_t count = bytes->copy(reinterpret_cast<char*>(into), wanted, at);
    at += count;
    return static_cast<int>(count);
  }

  static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
    auto& [bytes, at] = *static_cast<Source*>(self);
    if (whence == AVSEEK_SIZE) return std::ssize(*bytes);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    at = offset;
    return offset;
  }

  std::shared_ptr<const std::string> bytes;
  std::size_t at = 0;
};

// Decodes one stream of a file.
class Track {
 public:
  // Keeps a reference to the format, which must outlive it. Two tracks on one format would take
  // each other's packets, as Next drops those of other streams.
  Track(AVFormatContext& format, int index) : format_(format), stream_(*format.streams[index]) {
    const AVCodec* decoder = avcodec_find_decoder(stream_.codecpar->codec_id);
    if (!decoder) throw Error("the video's encoding is not supported");
    codec_.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(codec_.get(), stream_.codecpar), kDamaged);
    // State checks the size in the header, but the encoded pictures can claim another; this bounds
    // them at 4096 * 4096 = 16,777,216 pixels.
    codec_->max_pixels = VideoFile::kMaxSide * VideoFile::kMaxSide;
    codec_->pkt_timebase = stream_.time_base;
    Check(avcodec_open2(codec_.get(), decoder, nullptr), kDamaged);
  }

  // False at the end.
  bool Next(AVFrame& frame) {
    // Input is sent only when the decoder asks for it with EAGAIN. When no packet can be read, a
    // null one drains it: the frames it still holds come out, then AVERROR_EOF.
    while (true) {
      const int result = avcodec_receive_frame(codec_.get(), &frame);
      if (result == AVERROR_EOF) return false;
      if (result != AVERROR(EAGAIN)) return Check(result, kDamaged) == 0;
      const bool ended = av_read_frame(&format_, packet_.get()) < 0;
      if (ended || packet_->stream_index == stream_.index) {
        Check(avcodec_send_packet(codec_.get(), ended ? nullptr : packet_.get()), kDamaged);
      }
      av_packet_unref(packet_.get());
    }
  }

  double TimeOf(const AVFrame& frame) const {
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_.time_base);
  }

 private:
  AVFormatContext& format_;
  AVStream& stream_;
  Owned<AVCodecContext> codec_;
  Owned<AVPacket> packet_{av_packet_alloc()};
};

float SampleAt(const AVFrame& frame, int channel, int index) {
  const auto format = static_cast<AVSampleFormat>(frame.format);
  const bool planar = av_sample_fmt_is_planar(format);
  const std::uint8_t* plane = frame.extended_data[planar ? channel : 0];
  // Packed samples of all channels lie side by side: in stereo, index 3 of channel 1 is at 3 * 2 +
  // 1 = 7.
  const int at = planar ? index : index * frame.ch_layout.nb_channels + channel;
  switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(plane)[at];
    case AV_SAMPLE_FMT_S16: return reinterpret_cast<const std::int16_t*>(plane)[at] / 32768.f;
    default: throw Error("the video's sound format is not supported");
  }
}

}  // namespace

// Members are destroyed from the last up, so pictures goes before format, format before stream,
// and stream before source, whose address it holds. Because of that address a State must also stay
// where it was made.
struct VideoFile::State {
  explicit State(std::shared_ptr<const std::string> bytes) : source{std::move(bytes)} {
    constexpr int kBufferSize = 32 << 10;
    av_log_set_level(AV_LOG_QUIET);
    stream.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0,
                                    &source, &Source::Read, nullptr, &Source::Seek));
    // A playlist or a reference could make the library open other files, or addresses.
    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = stream.get();
    opened->format_whitelist = av_strdup("matroska,mov");
    opened->protocol_whitelist = av_strdup("none");
    // On failure this call frees the context itself, so format takes it only afterwards.
    Check(avformat_open_input(&opened, "", nullptr, nullptr), kDamaged);
    format.reset(opened);

    pictureIndex = FirstStream(AVMEDIA_TYPE_VIDEO);
    if (pictureIndex < 0) throw Error("the video has no pictures");
    const AVStream& pictures = *format->streams[pictureIndex];
    size = {pictures.codecpar->width, pictures.codecpar->height};
    // AV_TIME_BASE counts microseconds, so 2,500,000 is 2.5 s. A container that gives no duration
    // leaves it to the picture stream, in that stream's own units.
    length = format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE
                                  : static_cast<double>(pictures.duration) * av_q2d(pictures.time_base);
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide ||
        !(length > 0 && length <= kMaxSeconds)) {
      throw Error("a video of {} x {} pixels and {:.0f} s is not supported", size.width, size.height, length);
    }
  }

  int FirstStream(AVMediaType type) const {
    for (unsigned index = 0; index < format->nb_streams; ++index) {
      if (format->streams[index]->codecpar->codec_type == type) return static_cast<int>(index);
    }
    return -1;
  }

  Source source;
  Owned<AVIOContext> stream;
  Owned<AVFormatContext> format;
  int pictureIndex = 0;
  PictureSize size;
  double length = 0;

  std::unique_ptr<Track> pictures;
  // shown is the frame for `time`; next is the one decoded after it, valid while hasNext, and its
  // time tells when shown is over.
  Owned<AVFrame> shown{av_frame_alloc()};
  Owned<AVFrame> next{av_frame_alloc()};
  bool hasNext = false;
  double time = 0;
  Owned<SwsContext> scaler;
};

VideoFile::VideoFile(std::shared_ptr<const std::string> bytes)
    : state_(std::make_unique<State>(std::move(bytes))) {}

VideoFile::~VideoFile() = default;

double VideoFile::Length() const { return state_->length; }

PictureSize VideoFile::Size() const { return state_->size; }

bool VideoFile::Seek(double seconds) {
  // Decoding only goes forward, so an earlier time opens the file afresh and decodes from its
  // start.
  if (seconds < state_->time) state_ = std::make_unique<State>(state_->source.bytes);
  State& state = *state_;
  state.time = seconds;
  if (!state.pictures) {
    state.pictures = std::make_unique<Track>(*state.format, state.pictureIndex);
    state.hasNext = state.pictures->Next(*state.next);
    if (!state.hasNext) throw Error("the video has no pictures");
  }
  bool changed = false;
  // With frames at 0, 0.04 and 0.08 s, a first Seek(0.05) swaps twice and shows the one at 0.04;
  // Seek(0.06) then changes nothing. The first frame is shown even if its time is still to come,
  // and the last one stays.
  while (state.hasNext && (!state.shown->data[0] || state.pictures->TimeOf(*state.next) <= seconds)) {
    std::swap(state.shown, state.next);
    state.hasNext = state.pictures->Next(*state.next);
    changed = true;
  }
  return changed;
}

Picture VideoFile::Frame() {
  State& state = *state_;
  const AVFrame& frame = *state.shown;
  if (!frame.data[0]) throw Error("no frame of the video has been decoded");
  Picture picture(state.size.width, state.size.height);
  // sws_getCachedContext either returns the context it is given or frees it, so scaler has to let
  // go of it first.
  state.scaler.reset(sws_getCachedContext(
      state.scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      picture.width, picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!state.scaler) throw Error("the video's colours are not supported");

  // The converter writes whole vectors, past the end of a row.
  const Owned<AVFrame> rgba(av_frame_alloc());
  Check(sws_scale_frame(state.scaler.get(), rgba.get(), &frame), kDamaged);
  const std::size_t rowBytes = std::size_t{4} * picture.width;
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(&picture.rgba[y * rowBytes], rgba->data[0] + y * rgba->linesize[0], rowBytes);
  }
  return picture;
}

VideoFile::Sound VideoFile::ReadSound() {
  State own(state_->source.bytes);
  Sound sound;
  const int index = own.FirstStream(AVMEDIA_TYPE_AUDIO);
  if (index < 0) return sound;

  Track track(*own.format, index);
  for (AVFrame& frame = *own.next; track.Next(frame);) {
    const int channels = frame.ch_layout.nb_channels;
    if (channels < 1 || sound.samples.size() > kMostSamples)
      throw Error("the video's sound is not supported");
    // The first frame settles the layout: mono stays mono, and of more channels the first two are
    // kept. A later mono frame in a stereo track fills both.
    if (sound.channels == 0) sound = {{}, std::min(channels, 2), frame.sample_rate};
    for (int at = 0; at < frame.nb_samples; ++at) {
      for (int channel = 0; channel < sound.channels; ++channel) {
        sound.samples.push_back(SampleAt(frame, std::min(channel, channels - 1), at));
      }
    }
  }
  return sound;
}

}  // namespace engine
