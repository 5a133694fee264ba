#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxTrigger;

// A component on a zone's object that hears what crosses the zone.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(BoxTrigger& /*other*/) {}
  virtual void OnTriggerExit(BoxTrigger& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

// An upright box in the x-y plane: either a zone, or something that is tested against the zones, every frame
// and along the path that it moved.
class BoxTrigger : public Component {
 public:
  static void Describe(Schema<BoxTrigger>& schema);

  Rect WorldBounds() const;

  Vec2 size{1};
  Vec2 offset{0};

 private:
  friend class Triggers;

  void OnEnable() override;
  void OnDisable() override;

  bool zone_ = false;
  std::optional<Vec2> lastCenter_;
};

}  // namespace engine
