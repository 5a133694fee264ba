#pragma once

#include "engine/render/Roles.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class DrawList;

// Something that a canvas draws in its object's rectangle, parents before children.
class Graphic : public Component, public Tintable {
 public:
  static void Describe(Schema<Graphic>& schema);

  RectTransform& Frame() const { return *frame_; }

  // `color` is its own, with what the groups and the control above it make of it.
  virtual void Draw(DrawList& list, Color color) = 0;
  // The size that its content would like, when it may be `width` wide.
  virtual Vec2 PreferredSize(float width) const = 0;

  // Whether it catches pointers, even while it is transparent.
  bool blocksPointers = false;

 protected:
  void OnAttached() override;

 private:
  RectTransform* frame_ = nullptr;
};

}  // namespace engine
