#include "engine/render/gl/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/TextureScale.h"

namespace engine {
namespace {

// Smaller ones would blend the neighbours in a sheet.
constexpr int kLastMipmap = 3;
// A copy that drawing finds too small grows by these steps, so that a slow zoom does not decode it each
// frame.
constexpr float kSharperSteps = 4;
// Stretching a copy's pixels this much further than its scale shows no difference, and keeps the rounding
// of the corners of a quad drawn at the scale from asking for a sharper copy.
constexpr float kUnseenStretch = 1.02f;

// Room for the picture and so many mipmaps; a white one keeps only its alpha, which stands for all four of
// its premultiplied channels.
unsigned Allocate(const Picture& picture, int levels, bool white) {
  GLint mostSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &mostSide);
  if (std::max(picture.width, picture.height) > mostSide) throw Error("it is over {} pixels long", mostSide);
  unsigned name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  glTexStorage2D(GL_TEXTURE_2D, levels, white ? GL_R8 : GL_RGBA8, picture.width, picture.height);
  if (white) {
    for (GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  return name;
}

Texture::Rows Union(Texture::Rows one, Texture::Rows other) {
  return {std::min(one.first, other.first), std::max(one.end, other.end)};
}

// Whole rows of premultiplied pixels from row `y` down, of which a white copy takes the alpha alone.
void UploadRows(std::span<const std::uint8_t> rows, int width, int level, int y, bool white,
                std::vector<std::uint8_t>& alphas) {
  const auto count = static_cast<int>(rows.size() / 4 / width);
  if (!white) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    return;
  }
  alphas.resize(rows.size() / 4);
  for (std::size_t at = 0; at < alphas.size(); ++at) alphas[at] = rows[4 * at + 3];
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, width, count, GL_RED, GL_UNSIGNED_BYTE, alphas.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

TextureStore::TextureStore(std::size_t uploadBytesPerFrame) : uploadBytesPerFrame_(uploadBytesPerFrame) {}

TextureStore::~TextureStore() {
  for (const auto& [serial, copy] : copies_) glDeleteTextures(1, &copy.name);
  for (const Upload& upload : uploads_) glDeleteTextures(1, &upload.name);
}

void TextureStore::Refresh(Vec2 screen, bool whole) {
  // A decode asked for in this frame is never taken in it, so what comes new draws the frame after.
  TakeDecoded();
  for (auto& [serial, copy] : copies_) copy.alive = false;
  for (const Texture* texture : Texture::All()) {
    if (texture->IsEmpty()) continue;
    const std::optional<Texture::Rows> changed = texture->TakeChanges();
    auto [known, added] = copies_.try_emplace(texture->Serial());
    Copy& copy = known->second;
    if (!added && copy.size != texture->Size()) {
      glDeleteTextures(1, &copy.name);
      copy = {};
      added = true;
    }
    copy.size = texture->Size();
    copy.white = texture->white;
    // A picture from a file gets its mipmaps with its first copy, since one made later, once it is drawn
    // small, would cost that frame its storage, which a software renderer fills at a millisecond a megabyte.
    // One made in memory gets them only then: most are never drawn small, and many change.
    if (added) copy.mipmapsAsked = !texture->FileBytes().empty();
    copy.alive = true;
    if (!texture->FileBytes().empty()) {
      const float needed = std::max(KeptScale(*texture, screen), copy.asked);
      const bool better = needed > copy.scale || (copy.mipmapsAsked && !copy.hasMipmaps);
      if (copy.ticket == 0 && !copy.damaged && better) Prepare(*texture, copy, std::max(needed, copy.scale));
    } else if (added) {
      PreparePixels(*texture, copy);
    } else if (!changed && !copy.changed && copy.mipmapsAsked && !copy.hasMipmaps && copy.ticket == 0) {
      PreparePixels(*texture, copy);
    } else if (changed || copy.unsent) {
      copy.changed = true;
      copy.unsent = changed && copy.unsent ? Union(*changed, *copy.unsent)
                    : changed              ? *changed
                                           : *copy.unsent;
      if (copy.name != 0 && copy.ticket == 0)
        Update(copy, texture->Pixels(), *std::exchange(copy.unsent, {}));
    }
  }
  std::erase_if(copies_, [](const auto& entry) {
    if (!entry.second.alive) glDeleteTextures(1, &entry.second.name);
    return !entry.second.alive;
  });
  std::erase_if(jobs_, [&](const auto& job) {
    const auto copy = copies_.find(job.second.serial);
    return copy == copies_.end() || copy->second.ticket != job.first;
  });
  if (!whole) return UploadSome(uploadBytesPerFrame_);
  do {
    TakeDecoded();
    UploadSome(SIZE_MAX);
  } while (decoder_.WaitForOne());
}

void TextureStore::Prepare(const Texture& texture, Copy& copy, float scale) {
  copy.ticket = ++lastTicket_;
  jobs_[copy.ticket] = {texture.Serial(), scale, copy.mipmapsAsked};
  const Vec2 size = texture.Size();
  const PictureSize whole{static_cast<int>(size.x), static_cast<int>(size.y)};
  decoder_.Add({copy.ticket,
                texture.SharedFileBytes(),
                {},
                ScaledSize(whole, scale),
                copy.mipmapsAsked ? kLastMipmap : 0});
  // Until it is drawn, nothing says what scale the decode must reach.
  copy.asked = std::max(copy.asked, scale);
}

void TextureStore::PreparePixels(const Texture& texture, Copy& copy) {
  copy.ticket = ++lastTicket_;
  jobs_[copy.ticket] = {texture.Serial(), 1, copy.mipmapsAsked};
  const Picture& pixels = texture.Pixels();
  decoder_.Add({copy.ticket, {}, pixels, {pixels.width, pixels.height}, copy.mipmapsAsked ? kLastMipmap : 0});
}

void TextureStore::TakeDecoded() {
  for (PictureDecoder::Done& done : decoder_.Take()) {
    const auto job = jobs_.extract(done.ticket);
    const auto copy = job ? copies_.find(job.mapped().serial) : copies_.end();
    if (copy == copies_.end() || copy->second.ticket != done.ticket) continue;
    if (!done.failure.empty()) {
      const Texture* texture = nullptr;
      for (const Texture* living : Texture::All())
        texture = living->Serial() == copy->first ? living : texture;
      log::Error("the picture \"{}\" cannot be drawn: {}", texture ? texture->Name() : "", done.failure);
      copy->second.damaged = true;
      copy->second.ticket = 0;
      continue;
    }
    uploads_.push_back({copy->first, done.ticket, job.mapped().scale, job.mapped().mipmaps, std::move(done)});
  }
}

void TextureStore::UploadSome(std::size_t budget) {
  std::erase_if(uploads_, [&](const Upload& upload) {
    const auto copy = copies_.find(upload.serial);
    const bool wanted = copy != copies_.end() && copy->second.ticket == upload.ticket;
    if (!wanted) glDeleteTextures(1, &upload.name);
    return !wanted;
  });
  while (!uploads_.empty() && budget > 0) {
    Upload& upload = uploads_.front();
    const std::vector<Picture>& levels = upload.decoded.levels;
    const Picture& picture = levels[upload.level];
    Copy& copy = copies_.at(upload.serial);
    try {
      if (upload.name == 0) upload.name = Allocate(picture, static_cast<int>(levels.size()), copy.white);
    } catch (const Error& failure) {
      log::Error("a picture of {} x {} pixels cannot be drawn: {}", picture.width, picture.height,
                 failure.what());
      copy.damaged = true;
      copy.ticket = 0;
      uploads_.pop_front();
      continue;
    }
    // A large picture goes up in bands over several frames, and then its mipmaps.
    const std::size_t rowBytes = std::size_t{4} * picture.width;
    const auto left = static_cast<std::size_t>(picture.height - upload.rowsDone);
    const int rows = static_cast<int>(std::clamp(budget / rowBytes, std::size_t{1}, left));
    glBindTexture(GL_TEXTURE_2D, upload.name);
    UploadRows(std::span(picture.rgba).subspan(rowBytes * upload.rowsDone, rowBytes * rows), picture.width,
               static_cast<int>(upload.level), upload.rowsDone, copy.white, alphas_);
    upload.rowsDone += rows;
    budget -= std::min(budget, rows * rowBytes);
    if (upload.rowsDone < picture.height) continue;
    upload.rowsDone = 0;
    if (++upload.level < levels.size()) continue;

    glDeleteTextures(1, &copy.name);
    copy.name = upload.name;
    copy.scale = upload.scale;
    copy.opaque = upload.decoded.opaque;
    copy.hasMipmaps = upload.mipmaps;
    copy.ticket = 0;
    uploads_.pop_front();
  }
}

void TextureStore::Update(Copy& copy, const Picture& picture, Texture::Rows rows) {
  const std::ptrdiff_t rowBytes = 4 * picture.width;
  changedRows_.assign(picture.rgba.begin() + rows.first * rowBytes,
                      picture.rgba.begin() + rows.end * rowBytes);
  copy.opaque &= PremultiplyAlpha(changedRows_);
  // A picture that changes once will again, too often to make them anew.
  copy.hasMipmaps = false;
  glBindTexture(GL_TEXTURE_2D, copy.name);
  UploadRows(changedRows_, picture.width, 0, rows.first, copy.white, alphas_);
}

const TextureStore::Copy* TextureStore::Bind(const Texture& texture, bool repeat, Stretch stretch) {
  const auto found = copies_.find(texture.Serial());
  if (found == copies_.end() || found->second.name == 0) return nullptr;
  Copy& copy = found->second;
  if (stretch.most > copy.scale * kUnseenStretch && copy.scale < 1) {
    const float sharper = std::min(1.f, std::ceil(stretch.most * kSharperSteps) / kSharperSteps);
    sharperAsked_ |= sharper > copy.asked;
    copy.asked = std::max(copy.asked, sharper);
  }
  const bool shrunk = stretch.least < copy.scale / 2;
  if (shrunk && texture.smooth && !copy.mipmapsAsked && !copy.changed) {
    copy.mipmapsAsked = true;
    sharperAsked_ = true;
  }
  const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, copy.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  shrunk && texture.smooth && copy.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, side, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return &copy;
}

bool TextureStore::Pending() const {
  return std::ranges::any_of(Texture::All(), [&](const Texture* texture) {
    if (texture->IsEmpty()) return false;
    const Copy* copy = Find(*texture);
    return !copy || (copy->name == 0 && !copy->damaged);
  });
}

const TextureStore::Copy* TextureStore::Find(const Texture& texture) const {
  const auto found = copies_.find(texture.Serial());
  return found == copies_.end() ? nullptr : &found->second;
}

}  // namespace engine
