/*
 * Compresses and inflates gzip data in memory with zlib. Both directions prepare a stream over the
 * input, start it, and let Drain call zlib's step function until it reports the end of the stream.
 * A guard frees zlib's state on every way out, including a throw from Drain.
 */
#include "engine/io/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <utility>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // The 16 asks for gzip's header and checksum.
constexpr int kMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream only points at the input, which must outlive it. Fields not named here are zero,
// which makes zlib use its own allocator.
z_stream StreamOver(std::string_view input) {
  if (!std::in_range<int>(input.size())) throw Error("gzip: {} bytes are too many", input.size());
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
          .avail_in = static_cast<uInt>(input.size())};
}

// Steps the stream to its end, and collects what it puts out.
std::string Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, std::size_t limit) {
  std::string output;
  char piece[16 << 10];
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(piece);
    stream.avail_out = sizeof piece;
    status = step(&stream, flush);
    // zlib reports this when it can make no progress. The output buffer is fresh on each turn, so
    // the input must have run out before the end of the stream.
    if (status == Z_BUF_ERROR) throw Error("gzip: the stream is cut short");
    if (status != Z_OK && status != Z_STREAM_END)
      throw Error("gzip: {}", stream.msg ? stream.msg : zError(status));
    // Only the filled part is taken: 20000 bytes arrive as 16384 and then 3616.
    output.append(piece, sizeof piece - stream.avail_out);
    // Checked after each piece, so the output passes the limit by at most one piece before it is
    // refused.
    if (output.size() > limit) throw Error("gzip: the stream inflates beyond {} bytes", limit);
  }
  return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("gzip: cannot start");
  }
  // Set up only after a successful start. From then on the stream must stay where it is, since
  // zlib's state points back to it.
  const StreamGuard guard(&stream, deflateEnd);
  return Drain(stream, deflate, Z_FINISH, std::string::npos);
}

std::string Gunzip(std::string_view bytes, std::size_t limit) {
  z_stream stream = StreamOver(bytes);
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw Error("gzip: cannot start");
  const StreamGuard guard(&stream, inflateEnd);
  return Drain(stream, inflate, Z_NO_FLUSH, limit);
}

}  // namespace engine
