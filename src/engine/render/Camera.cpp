/*
 * Turns a camera's settings and its object's place into matrices, screen positions and rays.
 * HalfHeightAt sets the extent of both WorldToClip and RayThrough, so that drawing and picking
 * agree. Enabled cameras register with Drawing, whose list Main searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/host/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kNear = 0.1f;
constexpr float kFar = 1000;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("main", &Camera::main);
  schema.Field("depth", &Camera::depth);
  schema.Field("layers", &Camera::SetLayers);
  schema.Field("orthographic", &Camera::orthographic);
  schema.Field("orthographicSize", &Camera::orthographicSize);
  schema.Field("fieldOfView", &Camera::fieldOfView);
  schema.Field("background", &Camera::background);
}

Camera* Camera::Main() {
  for (Camera* camera : Service<Drawing>().Cameras()) {
    if (camera->main && camera->IsRunning()) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { Service<Drawing>().Add(*this); }

void Camera::OnDisable() { Service<Drawing>().Remove(*this); }

// Replaces the mask: {0, 3} gives 1 | 8 = 9, and an empty list sees nothing. Layers outside 0 to
// 31 add nothing, as such a shift would be undefined.
void Camera::SetLayers(const std::vector<int>& layers) {
  layerMask_ = 0;
  for (const int layer : layers) layerMask_ |= layer >= 0 && layer < 32 ? 1u << layer : 0;
}

float Camera::HalfHeightAt(float distance) const {
  if (orthographic) return std::max(orthographicSize, 0.001f);
  // The clamp keeps the tangent positive and finite; 60 degrees at distance 1 gives 0.577.
  return distance * std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2);
}

Mat4 Camera::Pose() const {
  const Vec3 turn = glm::radians(Owner().Rotation());
  Mat4 pose = glm::eulerAngleYXZ(turn.y, turn.x, turn.z);
  pose[3] = glm::vec4(Owner().Position(), 1);
  return pose;
}

Mat4 Camera::WorldToClip() const {
  // A frustum takes its extents at the near plane; an orthographic camera ignores the distance.
  const float top = HalfHeightAt(kNear);
  const float right = top * Service<Screen>().Aspect();
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-right, right, -top, top, kNear, kFar)
                                       : glm::frustumLH_NO(-right, right, -top, top, kNear, kFar);
  return projection * glm::inverse(Pose());
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const glm::vec4 clip = WorldToClip() * glm::vec4(point, 1);
  return (Vec2(clip) / clip.w + 1.f) * 0.5f * Service<Screen>().size;
}

Camera::Ray Camera::RayThrough(Vec2 pixel) const {
  const Vec2 size = Service<Screen>().size;
  // Both axes are divided by the height, which keeps the aspect: on 800 by 600, pixel (800, 300)
  // gives (1.33, 0) half heights.
  const Vec2 aside = (pixel * 2.f - size) / size.y * HalfHeightAt(1);
  const Mat4 pose = Pose();
  if (orthographic) return {pose * glm::vec4(aside, 0, 1), pose[2]};
  // A w of 0 leaves out the position. The direction is not of unit length: it advances one unit
  // along the camera's axis.
  return {pose[3], pose * glm::vec4(aside, 1, 0)};
}

}  // namespace engine
