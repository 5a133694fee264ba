#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where something stands, relative to its parent. Rotations are angles in degrees about x, y and z, applied
// in the order z, x, y; they are kept as given, so a turn can be animated beyond 360.
class Transform {
 public:
  Vec3 LocalPosition() const { return position_; }
  Vec3 LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position) { Change(position_, position); }
  void SetLocalRotation(Vec3 degrees) { Change(rotation_, degrees); }
  void SetLocalScale(Vec3 scale) { Change(scale_, scale); }

  // The same in world space.
  Vec3 Position() const { return Vec3(ToWorld()[3]); }
  Vec3 Rotation() const;
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Vec3 degrees);

  // Takes local points to the world. Cached until this or a parent moves.
  const Mat4& ToWorld() const;
  Vec3 PointToWorld(Vec3 local) const;
  // Along an axis that is scaled to nothing, the answer is 0.
  Vec3 PointToLocal(Vec3 world) const;

 protected:
  Transform() = default;
  ~Transform() = default;

  // Hangs this below `parent` (or nothing), keeping either its local values or its place in the world.
  void Attach(const Transform* parent, bool keepWorld);

 private:
  void Change(Vec3& field, Vec3 value) {
    if (field == value) return;
    field = value;
    stale_ = true;
  }
  // The rotation of all its parents together.
  Mat4 ParentTurn() const;

  const Transform* above_ = nullptr;
  Vec3 position_{0};
  Vec3 rotation_{0};
  Vec3 scale_{1};

  // A child compares stamps with its parent, so moving a parent never has to visit its children.
  mutable Mat4 toWorld_{1};
  mutable unsigned stamp_ = 0;
  mutable unsigned parentStamp_ = 0;
  mutable bool stale_ = false;
};

}  // namespace engine
