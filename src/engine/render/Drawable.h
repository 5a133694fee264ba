#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Something that cameras draw while it is running: lowest sorting layer first, then lowest order, then the
// farthest, then the oldest.
class Drawable : public Component {
 public:
  static void Describe(Schema<Drawable>& schema);

  virtual void Draw(DrawList& list) = 0;

  int sortingLayer = 0;
  int sortingOrder = 0;

 protected:
  // A class that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
