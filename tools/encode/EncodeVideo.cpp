/*
 * Encodes a video as WebM in memory through the FFmpeg libraries. EncodeVideo opens a Sink as the
 * output and a Track for the pictures, with a second one if there is sound, then alternates each
 * picture with the sound due by its end. Both streams must exist before the header is written, and
 * both encoders must be drained before the trailer. One thread per encoder, the bit-exact flags
 * and a fixed speed keep the output repeatable.
 */
#include <algorithm>
#include <optional>

#include "encode/Encode.h"
#include "engine/media/video/Libav.h"

namespace encode {
namespace {

using engine::libav::Check;
using engine::libav::Owned;

constexpr std::string_view kFailed = "cannot encode the video";

// One encoder and its stream in the file.
class Track {
 public:
  // The stream belongs to the file, so a Track must not outlive it.
  Track(AVFormatContext& file, const char* encoder, const std::function<void(AVCodecContext&)>& setUp)
      : file_(file), stream_(*avformat_new_stream(&file, nullptr)) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec) throw engine::Error("there is no {} encoder", encoder);
    codec_.reset(avcodec_alloc_context3(codec));
    // The global header flag puts the codec's setup data in the file's header instead of its
    // packets. Flags and settings must be in place before avcodec_open2, which reads them.
    codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    codec_->thread_count = 1;
    setUp(*codec_);
    Check(avcodec_open2(codec_.get(), codec, nullptr), kFailed);
    Check(avcodec_parameters_from_context(stream_.codecpar, codec_.get()), kFailed);
    stream_.time_base = codec_->time_base;
  }

  const AVCodecContext& Codec() const { return *codec_; }

  // Null ends the stream.
  void Write(const AVFrame* frame) {
    Check(avcodec_send_frame(codec_.get(), frame), kFailed);
    const Owned<AVPacket> packet(av_packet_alloc());
    // An encoder may hold frames back, so one frame can yield no packet or several. The loop ends
    // when the encoder wants more input or has ended.
    while (avcodec_receive_packet(codec_.get(), packet.get()) == 0) {
      // One unit of the codec's time base, which is one picture; it must be set before the
      // rescaling below.
      if (codec_->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
      // Writing the header may change the stream's time base. WebM counts milliseconds by default,
      // so at 24 frames per second picture 1 moves from 1 to 42.
      av_packet_rescale_ts(packet.get(), codec_->time_base, stream_.time_base);
      packet->stream_index = stream_.index;
      // Orders packets of both tracks by time. It takes over the packet's data and leaves the
      // packet blank for the next round.
      Check(av_interleaved_write_frame(&file_, packet.get()), kFailed);
    }
  }

 private:
  AVFormatContext& file_;
  AVStream& stream_;
  Owned<AVCodecContext> codec_;
};

// A file in memory that the library can write and seek in.
struct Sink {
  static int Write(void* self, std::uint8_t* data, int count) {
    auto& [bytes, at] = *static_cast<Sink*>(self);
    // Overwrites from the current position and grows past the end: 4 bytes written at 8 in a
    // string of 10 make it 12 long.
    bytes.replace(at, count, reinterpret_cast<const char*>(data), count);
    at += count;
    return count;
  }

  static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
    auto& [bytes, at] = *static_cast<Sink*>(self);
    // The muxer seeks back to fill in values that it learns later. Positions past the end are
    // refused, since replace would throw there.
    if (whence != SEEK_SET || offset > std::ssize(bytes)) return AVERROR(EINVAL);
    at = offset;
    return offset;
  }

  std::string bytes;
  std::size_t at = 0;
};

void WritePicture(Track& track, SwsContext& converter, const engine::Picture& picture, int number) {
  const AVCodecContext& codec = track.Codec();
  if (picture.width != codec.width || picture.height != codec.height) {
    throw engine::Error("frame {} has another size than the video", number);
  }
  const Owned<AVFrame> frame(av_frame_alloc());
  frame->format = codec.pix_fmt;
  frame->width = codec.width;
  frame->height = codec.height;
  // Timestamps count pictures, matching the time base of one over the frame rate.
  frame->pts = number;
  Check(av_frame_get_buffer(frame.get(), 0), kFailed);
  const std::uint8_t* planes[4] = {picture.rgba.data()};
  const int strides[4] = {4 * picture.width};
  sws_scale(&converter, planes, strides, 0, picture.height, frame->data, frame->linesize);
  track.Write(frame.get());
}

// Writes the block that begins at pair number `first`, and answers where the next begins.
std::size_t WriteSound(Track& track, std::span<const float> sound, std::size_t first) {
  const Owned<AVFrame> frame(av_frame_alloc());
  frame->format = track.Codec().sample_fmt;
  frame->ch_layout = track.Codec().ch_layout;
  frame->nb_samples =
      static_cast<int>(std::min<std::size_t>(track.Codec().frame_size, sound.size() / 2 - first));
  frame->pts = static_cast<std::int64_t>(first);
  Check(av_frame_get_buffer(frame.get(), 0), kFailed);
  // Splits interleaved samples into one plane per channel: samples 0, 1, 2 go to left[0],
  // right[0], left[1].
  for (int index = 0; index < 2 * frame->nb_samples; ++index) {
    reinterpret_cast<float*>(frame->data[index % 2])[index / 2] = sound[2 * first + index];
  }
  track.Write(frame.get());
  return first + frame->nb_samples;
}

}  // namespace

std::string EncodeVideo(const Video& video) {
  constexpr int kBufferSize = 32 << 10;
  av_log_set_level(AV_LOG_QUIET);
  Sink sink;
  // The buffer comes from av_malloc because the library may free or replace it.
  const Owned<AVIOContext> stream(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kBufferSize)),
                                                     kBufferSize, 1, &sink, nullptr, &Sink::Write,
                                                     &Sink::Seek));
  AVFormatContext* made = nullptr;
  Check(avformat_alloc_output_context2(&made, nullptr, "webm", nullptr), kFailed);
  const Owned<AVFormatContext> file(made);
  // The sink and stream are declared before the file and so are destroyed after it.
  file->pb = stream.get();
  file->flags |= AVFMT_FLAG_BITEXACT;

  Track pictures(*file, "libvpx", [&](AVCodecContext& codec) {
    codec.width = video.width;
    codec.height = video.height;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.time_base = {1, video.framesPerSecond};
    // Grows with the pixels per second: 720 by 1280 at 24 gives 64,000 + 3,686,400 bits per
    // second. The 64-bit factor keeps the product from overflowing an int.
    codec.bit_rate = 64'000 + std::int64_t{video.width} * video.height * video.framesPerSecond / 6;
    codec.qmax = 24;
    // A negative speed is a fixed one; a positive one follows the machine's load, and would not repeat.
    av_opt_set(codec.priv_data, "deadline", "realtime", 0);
    av_opt_set(codec.priv_data, "cpu-used", "-6", 0);
  });
  std::optional<Track> sound;
  // Without sound there is no second track, and the sound loop below has nothing to write.
  if (!video.sound.empty()) {
    sound.emplace(*file, "libvorbis", [](AVCodecContext& codec) {
      codec.sample_rate = Video::kSoundRate;
      codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
      codec.time_base = {1, Video::kSoundRate};
      av_channel_layout_default(&codec.ch_layout, 2);
    });
  }
  Check(avformat_write_header(file.get(), nullptr), kFailed);

  const Owned<SwsContext> converter(sws_getContext(video.width, video.height, AV_PIX_FMT_RGBA, video.width,
                                                   video.height, AV_PIX_FMT_YUV420P,
                                                   SWS_BILINEAR | SWS_BITEXACT, nullptr, nullptr, nullptr));
  std::size_t heard = 0;
  for (int frame = 0; frame < video.frameCount; ++frame) {
    WritePicture(pictures, *converter, video.draw(frame), frame);
    // Counts sample pairs from the start, so rounding does not add up: at 24 frames per second,
    // 2000 are due after picture 0 and 4000 after picture 1. Blocks may run past the due point,
    // and sound beyond the last picture's end is otherwise dropped.
    const std::size_t due = std::size_t{Video::kSoundRate} * (frame + 1) / video.framesPerSecond;
    while (heard < std::min(due, video.sound.size() / 2)) heard = WriteSound(*sound, video.sound, heard);
  }
  // Drains the packets that the encoders still hold.
  pictures.Write(nullptr);
  if (sound) sound->Write(nullptr);
  // The trailer still writes to the sink, so its bytes are moved out after this.
  Check(av_write_trailer(file.get()), kFailed);
  return std::move(sink.bytes);
}

}  // namespace encode
