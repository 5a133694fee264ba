#pragma once

#include <span>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Camera;
class Drawable;
class DrawList;

// A component with work that is only worth doing for a frame that gets drawn, such as decoding a video.
class BeforeDrawing {
 public:
  virtual void PrepareToDraw() = 0;

 protected:
  ~BeforeDrawing() = default;
};

// The service that knows the running cameras and drawables, and makes a frame's draw list of them.
class Drawing {
 public:
  // A drawable's place among those of one camera: the lesser is drawn first.
  struct Entry {
    int layer;
    int order;
    float nearness;
    std::uint64_t age;
    Drawable* drawable;

    auto operator<=>(const Entry&) const = default;
  };

  static Entry EntryOf(Drawable& drawable);

  void Add(Camera& camera);
  void Remove(Camera& camera) { std::erase(cameras_, &camera); }
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable) { std::erase(drawables_, &drawable); }
  // For as long as it lives.
  void Add(Handle<BeforeDrawing> preparer) { preparers_.push_back(preparer); }

  std::span<Camera* const> Cameras() const { return cameras_; }
  void Build(DrawList& list);

 private:
  void DrawFor(const Camera* camera, DrawList& list);

  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;
  std::vector<Handle<BeforeDrawing>> preparers_;
  std::vector<Entry> sorted_;
  std::uint64_t born_ = 0;
};

// What hosts call: fills the list with the frame as it stands.
void BuildFrame(DrawList& list);

}  // namespace engine
