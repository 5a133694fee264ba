#pragma once

#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

namespace engine {

// OpenGL's copy of every living texture, with premultiplied alpha, no larger than the screen can show. Files
// are decoded and shrunk, and mipmaps made, on other threads; the main thread only uploads, so many bytes a
// frame. Pixels that change are updated in place.
class TextureStore {
 public:
  struct Copy {
    unsigned name = 0;         // 0 until it is uploaded, and for a damaged picture.
    Vec2 size{0};              // Of the texture, whatever the copy's own.
    float scale = 0;           // Of the copy to the texture, before rounding its sides up.
    float asked = 0;           // The scale that drawing has found it needs.
    std::uint64_t ticket = 0;  // Of the copy being made, if one is.
    bool opaque = false;
    bool hasMipmaps = false;
    bool mipmapsAsked = false;
    bool white = false;    // Only its alpha is kept.
    bool changed = false;  // Its pixels, since they were first taken.
    bool damaged = false;
    std::optional<Texture::Rows> unsent;  // Rows that changed while the copy was being made.
    bool alive = true;
  };

  // How far the pixels of a texture were stretched on the screen in a draw: the fewest and the most screen
  // pixels along one of its pixels at its full size.
  struct Stretch {
    float least = 1;
    float most = 1;
  };

  // About a tenth of a frame's time on a software renderer.
  static constexpr std::size_t kUploadBytesPerFrame = std::size_t{3} << 20;

  explicit TextureStore(std::size_t uploadBytesPerFrame = kUploadBytesPerFrame);
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;
  ~TextureStore();

  // Takes in new and changed textures, drawn or not, so that a texture is ready before it is first drawn
  // when it comes a few frames early; frees those gone. With `whole`, waits until every one is ready.
  void Refresh(Vec2 screen, bool whole);
  // Null when there is nothing to draw it with yet. Only a shrunk one pays for choosing among mipmaps: a
  // picture made in memory gets them soon after it is first drawn so, and one stretched further than its copy
  // allows gets a sharper copy.
  const Copy* Bind(const Texture& texture, bool repeat, Stretch stretch);
  const Copy* Find(const Texture& texture) const;
  // Whether a living texture has no copy to draw with yet, though it may get one.
  bool Pending() const;
  // Whether a draw since the last call asked for a sharper copy, or one with mipmaps.
  bool TakeSharperAsked() { return std::exchange(sharperAsked_, false); }

 private:
  struct Upload {
    std::uint64_t serial = 0;
    std::uint64_t ticket = 0;
    float scale = 0;
    bool mipmaps = false;
    PictureDecoder::Done decoded;
    unsigned name = 0;
    std::size_t level = 0;
    int rowsDone = 0;
  };

  void Prepare(const Texture& texture, Copy& copy, float scale);
  void PreparePixels(const Texture& texture, Copy& copy);
  void TakeDecoded();
  void UploadSome(std::size_t budget);
  void Update(Copy& copy, const Picture& picture, Texture::Rows rows);

  std::size_t uploadBytesPerFrame_;
  std::unordered_map<std::uint64_t, Copy> copies_;
  // What each copy being decoded is for, by its ticket.
  struct Job {
    std::uint64_t serial = 0;
    float scale = 0;
    bool mipmaps = false;
  };
  std::unordered_map<std::uint64_t, Job> jobs_;
  std::deque<Upload> uploads_;
  PictureDecoder decoder_;
  std::uint64_t lastTicket_ = 0;
  bool sharperAsked_ = false;
  std::vector<std::uint8_t> changedRows_;
  std::vector<std::uint8_t> alphas_;
};

}  // namespace engine
