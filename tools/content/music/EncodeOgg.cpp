/*
 * Compresses an interleaved stereo track into an Ogg Vorbis file held in a string. Samples pass
 * through libvorbis as blocks and packets, and libogg packs those into pages that are appended to
 * the bytes. The headers go first, then the samples in pieces, and last an empty write that closes
 * the stream.
 */
#include <vorbis/vorbisenc.h>

#include "content/music/Track.h"
#include "engine/core/Error.h"

namespace content {
namespace {

constexpr float kQuality = 0.4f;
// libsndfile would draw this at random, and so never write the same file twice.
constexpr int kStreamSerial = 5;
constexpr std::size_t kFramesAtOnce = 4096;

// One Ogg Vorbis stream on its way into memory.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0)
      throw engine::Error("cannot set up the Vorbis encoder");
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
    WriteHeaders();
  }
  // The libvorbis structs point to one another, so a member-wise copy would point into the
  // original and free its memory twice.
  Encoder(const Encoder&) = delete;
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  // No samples end the stream.
  void Write(std::span<const float> samples) {
    const int frames = static_cast<int>(samples.size() / 2);
    float** channels = vorbis_analysis_buffer(&state_, frames);
    for (std::size_t index = 0; index < samples.size(); ++index)
      channels[index % 2][index / 2] = samples[index];
    // Zero frames is libvorbis's signal for the end, which lets the last blocks out and marks the
    // final packet.
    vorbis_analysis_wrote(&state_, frames);
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);)
        ogg_stream_packetin(&stream_, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  std::string bytes;

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    vorbis_comment_clear(&comment);
    // Flushing forces the headers out, so that audio starts on a fresh page, as Ogg Vorbis
    // demands.
    TakePages(ogg_stream_flush);
  }

  // `next` decides when a page is due: pageout waits until one is full or the stream ends, flush
  // does not wait.
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; next(&stream_, &page) != 0;) {
      bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

std::string EncodeOgg(const Track& track) {
  Encoder encoder;
  // Counts samples, two to a frame, so a piece never splits a left and right pair.
  for (std::size_t start = 0; start < track.size(); start += 2 * kFramesAtOnce) {
    encoder.Write(std::span(track).subspan(start, std::min(2 * kFramesAtOnce, track.size() - start)));
  }
  encoder.Write({});
  return std::move(encoder.bytes);
}

}  // namespace content
