#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawList;

// Something that cameras draw while it is running: lowest sorting layer first, then lowest order, then the
// farthest, then the oldest.
class Drawable : public Component {
 public:
  static void Describe(Schema<Drawable>& schema);

  virtual void Draw(DrawList& list) = 0;
  // By default, the cameras that see its object's layer do. Null stands for the overlay, which comes after
  // every camera and measures in screen pixels.
  virtual bool IsDrawnBy(const Camera* camera) const;

  int sortingLayer = 0;
  int sortingOrder = 0;

 protected:
  // A class that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Drawing;

  std::uint64_t age_ = 0;
};

}  // namespace engine
