/*
 * Converts between an object's local values and its place in the world. Only local values and the
 * parent pointer are stored; world values are worked out by walking up the parents. The matrix is
 * cached, and stamps tell a child that something above it has moved.
 */
#include "engine/scene/Transform.h"

#include <glm/gtx/euler_angles.hpp>

namespace engine {
namespace {

Mat4 RotationMatrix(Vec3 degrees) {
  if (degrees == Vec3(0)) return Mat4(1);
  const Vec3 radians = glm::radians(degrees);
  return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

// The angles of `degrees` after a further `turn`.
Vec3 Turned(const Mat4& turn, Vec3 degrees) {
  // Without a turn the angles stay as given, so 450 remains 450; the way through a matrix would
  // bring it back as 90.
  if (turn == Mat4(1)) return degrees;
  Vec3 radians;
  glm::extractEulerAngleYXZ(turn * RotationMatrix(degrees), radians.y, radians.x, radians.z);
  return glm::degrees(radians);
}

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
  return value;
}

}  // namespace

Mat4 Transform::ParentTurn() const {
  return above_ ? above_->ParentTurn() * RotationMatrix(above_->rotation_) : Mat4(1);
}

Vec3 Transform::Rotation() const { return Turned(ParentTurn(), rotation_); }

// The transpose of a rotation is its inverse. Below a parent turned by 30 about z, a world angle
// of 90 becomes a local 60.
void Transform::SetRotation(Vec3 degrees) { SetLocalRotation(Turned(glm::transpose(ParentTurn()), degrees)); }

Vec3 Transform::Scale() const { return above_ ? above_->Scale() * scale_ : scale_; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(above_ ? above_->PointToLocal(position) : position);
}

const Mat4& Transform::ToWorld() const {
  // The parent is brought up to date first, because its stamp changes only when it recomputes.
  const Mat4* parent = above_ ? &above_->ToWorld() : nullptr;
  if (stale_ || (above_ && parentStamp_ != above_->stamp_)) {
    Mat4 local = RotationMatrix(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = glm::vec4(position_, 1);
    toWorld_ = parent ? *parent * local : local;
    parentStamp_ = above_ ? above_->stamp_ : 0;
    stale_ = false;
    // Tells the children, which compare this stamp with the one they last saw.
    ++stamp_;
  }
  return toWorld_;
}

Vec3 Transform::PointToWorld(Vec3 local) const { return ToWorld() * glm::vec4(local, 1); }

// Undoes position, rotation and scale in that order, from the topmost parent down. With position 1
// and scale 2 on x, a world x of 5 becomes 2. No matrix is inverted, so a scale of 0 does no harm.
Vec3 Transform::PointToLocal(Vec3 world) const {
  Vec3 point = (above_ ? above_->PointToLocal(world) : world) - position_;
  if (rotation_ != Vec3(0)) point = glm::transpose(RotationMatrix(rotation_)) * glm::vec4(point, 0);
  return DivideOrZero(point, scale_);
}

void Transform::Attach(const Transform* parent, bool keepWorld) {
  if (keepWorld) {
    // Read while the old parent is still in place.
    const Vec3 position = Position(), rotation = Rotation(), scale = Scale();
    Attach(parent, false);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOrZero(scale, parent->Scale()) : scale);
  } else {
    above_ = parent;
    // Needed even without a move: the new parent's stamp may happen to equal the one remembered
    // from the old parent.
    stale_ = true;
  }
}

}  // namespace engine
