/*
 * Lets unique_ptr own the libraries' objects through Owned, and turns their negative error codes
 * into exceptions through Check.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <memory>

#include "engine/core/Error.h"

// Ownership and errors for the few files that call the video libraries.
namespace engine::libav {

struct Free {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFormatContext* format) const {
    // iformat is set once an input has been opened; a context without it was only allocated.
    format->iformat ? avformat_close_input(&format) : avformat_free_context(format);
  }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  void operator()(AVIOContext* stream) const {
    // Freeing the context leaves its buffer, which the library may have replaced since, so the
    // buffer is freed through the field.
    av_freep(&stream->buffer);
    avio_context_free(&stream);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

inline int Check(int result, std::string_view what) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, reason, sizeof reason);
  throw Error("{}: {}", what, reason);
}

}  // namespace engine::libav
