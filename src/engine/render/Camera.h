#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// A component on a camera's object that draws once that camera has.
class AfterCamera {
 public:
  virtual void OnPostRender(DrawList& list) = 0;

 protected:
  ~AfterCamera() = default;
};

// Shows the world along its object's z axis on the whole screen. Cameras draw in the order of their depth.
class Camera : public Component {
 public:
  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  static void Describe(Schema<Camera>& schema);
  // The running camera that is marked `main`, or null.
  static Camera* Main();

  bool Sees(int layer) const { return layerMask_ >> layer & 1; }
  void SetLayers(const std::vector<int>& layers);

  // Half the height that it shows at this distance.
  float HalfHeightAt(float distance) const;
  Mat4 WorldToClip() const;
  // Screen pixels count from the bottom left.
  Vec2 WorldToScreen(Vec3 point) const;
  Ray RayThrough(Vec2 pixel) const;

  bool main = false;
  int depth = 0;
  bool orthographic = true;
  float orthographicSize = 5;  // Half the height.
  float fieldOfView = 60;      // From top to bottom.
  // Without one, what the cameras before it drew shows through.
  std::optional<Color> background;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Its object's place without its scale.
  Mat4 Pose() const;

  std::uint32_t layerMask_ = ~0u;
};

}  // namespace engine
