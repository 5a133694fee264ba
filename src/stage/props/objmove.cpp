/*
 * Animates an object's position, tilt and alpha, each switched on by its own flag. `Update` drives
 * all of these through `Move`, `Rock` and `Pulse`, which take their ranged values from the game
 * clock. `JugeForw` and `Run` are a separate way to move, for callers to use: the first sets the
 * direction, and the second takes one step along it.
 */
#include "stage/props/objmove.h"

#include <algorithm>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "play/notes/BigBox.h"

namespace {

// A triangle wave between 0 and `length`, in game time.
float PingPong(float speed, float length) {
  // Without this check the period would be zero and the division below would have no usable
  // result.
  if (length == 0) return 0;
  const double way = Time::Now() * speed, period = 2.0 * length;
  // With length 2 the period is 4. A way of 5 gives phase 1 and returns 1, and a way of 3 gives
  // phase 3 and also returns 1, on the way back. Rounding down keeps the phase positive for a
  // negative speed too.
  const double phase = std::min(std::max(way - std::floor(way / period) * period, 0.0), period);
  return static_cast<float>(length - std::abs(phase - length));
}

// With a range, the offset comes from the clock alone, and the old offset and direction are
// ignored. With a range of 0 the offset grows each frame without limit.
float NextOffset(float offset, float range, float speed, float direction) {
  return range != 0 ? PingPong(speed, range) : offset + Time::Delta() * speed * direction;
}

}  // namespace

void objmove::Describe(Schema<objmove>& schema) {
  schema.Field("forw", &objmove::forw);
  schema.Field("PosYanim", &objmove::PosYanim);
  schema.Field("YMinRange", &objmove::YMinRange);
  schema.Field("YMaxRange", &objmove::YMaxRange);
  schema.Field("YSpeed", &objmove::YSpeed);
  schema.Field("PosXanim", &objmove::PosXanim);
  schema.Field("XMinRange", &objmove::XMinRange);
  schema.Field("XMaxRange", &objmove::XMaxRange);
  schema.Field("XSpeed", &objmove::XSpeed);
  schema.Field("PosZanim", &objmove::PosZanim);
  schema.Field("ZMinRange", &objmove::ZMinRange);
  schema.Field("ZMaxRange", &objmove::ZMaxRange);
  schema.Field("ZSpeed", &objmove::ZSpeed);
  schema.Field("Aphaanim", &objmove::Aphaanim);
  schema.Field("AphaMinRange", &objmove::AphaMinRange);
  schema.Field("AphaMaxRange", &objmove::AphaMaxRange);
  schema.Field("AphaSpeed", &objmove::AphaSpeed);
  schema.Field("sprite", &objmove::sprite);
  schema.Field("IsDeadMove", &objmove::IsDeadMove);
}

void objmove::JugeForw(int type) {
  const Vec3 directions[] = {{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-0.5f, 0.5f, 0}};
  // An unknown type keeps the direction that was set before.
  if (type < 0 || type >= std::ssize(directions)) return;
  forw = directions[type];
  // Types 1 and 5 point left and turn the object round. Straight up or down has no x, so the
  // object keeps the way it faced.
  if (forw.x != 0) Owner().SetLocalRotation(Vec3(0, forw.x < 0 ? 180 : 0, 0));
}

void objmove::Run() { Owner().SetPosition(Owner().Position() + forw * Time::Delta() * 0.5f); }

void objmove::Update() {
  // This pauses the object but not the clock, so ranged motion resumes where the clock has it and
  // not where it stopped.
  if (IsDeadMove && !BigBox::ISMOVE) return;
  Move();
  if (PosZanim) Rock();
  if (Aphaanim) Pulse();
}

void objmove::Move() {
  Vec3 position = Owner().LocalPosition();
  if (PosYanim) {
    _yMovementFactor = NextOffset(_yMovementFactor, YMaxRange - YMinRange, YSpeed, _yDirection);
    // Only the width of the range counts here: bounds of -1 and 3 move the object from 0 to 4
    // above its initial height.
    position.y = _initialPosition.y + _yMovementFactor;
    // This is for the next frame, and matters only without a range: with a positive speed the
    // object moves up from 0 or above, and down from below 0.
    _yDirection = position.y < 0 ? -1 : 1;
  }
  if (PosXanim) {
    _xMovementFactor = NextOffset(_xMovementFactor, XMaxRange - XMinRange, XSpeed, _xDirection);
    position.x = _initialPosition.x + _xMovementFactor;
    _xDirection = XMinRange < 0 ? -1 : 1;
  }
  Owner().SetLocalPosition(position);
}

void objmove::Rock() {
  Vec3 angles = Owner().LocalRotation();
  // Unlike in `Move`, the lower bound is added, so the angle runs between the two bounds
  // themselves.
  angles.z = ZMinRange + PingPong(ZSpeed, ZMaxRange - ZMinRange);
  Owner().SetLocalRotation(angles);
}

void objmove::Pulse() {
  const float least = std::clamp(AphaMinRange, 0.f, 1.f), most = std::clamp(AphaMaxRange, 0.f, 1.f);
  // If the clamped bounds are equal or reversed, the sprite keeps its alpha. Otherwise only the
  // alpha changes, and its colour stays.
  if (most > least) sprite->SetColor(sprite->GetColor().WithAlpha(least + PingPong(AphaSpeed, most - least)));
}
