/*
 * Builds the tweens that move, scale and turn an object. The public functions pair a goal with a
 * Property, which is a getter and a setter of Transform, and hand both to a helper: Whole for a
 * full vector, Along for one axis, Turned for angles, or a PathTrack for a spline. The start value
 * is read when the animation begins, not when the tween is made. Callbacks and tracks hold the
 * object by reference, which relies on the playback stopping once its target is gone.
 */
#include <cmath>

#include "engine/motion/Spline.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace engine::tween {
namespace {

// One vector of a transform.
struct Property {
  // Pointers to members of Transform that are called on an Object, so Object has to derive from
  // Transform.
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);

  Vec3 Get(const Object& object) const { return (object.*get)(); }
  void Set(Object& object, Vec3 value) const { (object.*set)(value); }
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};
constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// Used as an index into a Vec3, so the order matters.
enum Axis { kX, kY };

// Moves an object along a spline.
class PathTrack final : public Track {
 public:
  PathTrack(Object& object, Property property, Spline spline)
      : object_(object), property_(property), spline_(std::move(spline)) {}

  // The way is laid from wherever the object stands at this moment. Apply depends on it, because
  // At searches the lengths that Measure fills in.
  float Begin() override { return spline_.Measure(property_.Get(object_)); }
  void Apply(float share) override { property_.Set(object_, spline_.At(share)); }

 private:
  Object& object_;
  Property property_;
  Spline spline_;
};

auto Setter(Object& object, Property property) {
  return [&object, property](Vec3 value) { property.Set(object, value); };
}

Tween Whole(Object& object, Property property, Vec3 to, float seconds) {
  return Value(
      object, [&object, property] { return property.Get(object); }, Setter(object, property), to, seconds);
}

Tween Along(Axis axis, Object& object, Property property, float to, float seconds) {
  const auto get = [&object, property, axis] { return property.Get(object)[axis]; };
  const auto set = [&object, property, axis](float value) {
    // Reads the whole vector anew at each step and changes one axis, so MoveX and MoveY can run
    // together on one object.
    Vec3 vector = property.Get(object);
    vector[axis] = value;
    property.Set(object, vector);
  };
  return Value(object, get, set, to, seconds);
}

Tween Turned(Object& object, Property property, Vec3 to, float seconds, Turn turn) {
  // Angles are taken as written: 0 to 720 turns twice.
  if (turn == Turn::Beyond360) return Whole(object, property, to, seconds);
  // Starts from the same attitude, written within half a turn of the goal.
  const auto get = [&object, property, to] {
    Vec3 from = property.Get(object);
    // From 350 to 10, the remainder of -340 by 360 is 20, so the start becomes 10 - 20 = -10 and
    // the turn covers 20 degrees, not 340. Rewriting the start rather than the goal lets it end on
    // the very angles given, and BySpeed then measures the short way.
    for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - std::remainder(to[axis] - from[axis], 360.f);
    return from;
  };
  return Value(object, get, Setter(object, property), to, seconds);
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) { return Whole(object, kPosition, to, seconds); }
Tween MoveX(Object& object, float to, float seconds) { return Along(kX, object, kPosition, to, seconds); }
Tween MoveY(Object& object, float to, float seconds) { return Along(kY, object, kPosition, to, seconds); }
Tween MoveLocal(Object& object, Vec3 to, float seconds) { return Whole(object, kLocalPosition, to, seconds); }
Tween MoveLocalX(Object& object, float to, float seconds) {
  return Along(kX, object, kLocalPosition, to, seconds);
}
Tween MoveLocalY(Object& object, float to, float seconds) {
  return Along(kY, object, kLocalPosition, to, seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) { return Whole(object, kScale, to, seconds); }
Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
Tween ScaleX(Object& object, float to, float seconds) { return Along(kX, object, kScale, to, seconds); }
Tween ScaleY(Object& object, float to, float seconds) { return Along(kY, object, kScale, to, seconds); }

Tween Rotate(Object& object, Vec3 degrees, float seconds, Turn turn) {
  return Turned(object, kRotation, degrees, seconds, turn);
}

Tween RotateLocal(Object& object, Vec3 degrees, float seconds, Turn turn) {
  return Turned(object, kLocalRotation, degrees, seconds, turn);
}

// Spline copies the points, so the span need only last for this call.
Tween Path(Object& object, std::span<const Vec3> points, float seconds, PathShape shape, PathEnd end) {
  return Play(object, std::make_unique<PathTrack>(object, kPosition, Spline(points, shape, end)), seconds);
}

Tween PathLocal(Object& object, std::span<const Vec3> points, float seconds, PathShape shape, PathEnd end) {
  return Play(object, std::make_unique<PathTrack>(object, kLocalPosition, Spline(points, shape, end)),
              seconds);
}

}  // namespace engine::tween
