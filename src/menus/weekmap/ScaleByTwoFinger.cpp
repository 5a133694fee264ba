/*
 * Turns pointer events into a position and a scale for the panel. Each held pointer keeps its last
 * pixel in dic_Touch; a drag compares the box around them before and after the move, and the shift
 * of its centre moves the panel while the change of its diagonal zooms it. Positions pass through
 * GetFitPosition before they are set or animated to, and letting go may end in a glide.
 */
#include "menus/weekmap/ScaleByTwoFinger.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/motion/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kPinchSpeed = 0.15f;

}  // namespace

void ScaleByTwoFinger::Describe(Schema<ScaleByTwoFinger>& schema) {
  schema.Field("RangePanel", &ScaleByTwoFinger::RangePanel);
  schema.Field("MovePanel", &ScaleByTwoFinger::MovePanel);
  schema.Field("AllowOutOfPanel", &ScaleByTwoFinger::AllowOutOfPanel);
  schema.Field("rangeOffset", &ScaleByTwoFinger::rangeOffset);
  schema.Field("ForceSyncMouse", &ScaleByTwoFinger::ForceSyncMouse);
  schema.Field("LockX", &ScaleByTwoFinger::LockX);
  schema.Field("LockY", &ScaleByTwoFinger::LockY);
  schema.Field("EnableInertia", &ScaleByTwoFinger::EnableInertia);
  schema.Field("InertiaIntensity", &ScaleByTwoFinger::InertiaIntensity);
  schema.Field("EnableScale", &ScaleByTwoFinger::EnableScale);
  schema.Field("scaleSpeed", &ScaleByTwoFinger::scaleSpeed);
  schema.Field("minScale", &ScaleByTwoFinger::minScale);
  schema.Field("maxScale", &ScaleByTwoFinger::maxScale);
  schema.Field("MoveDuration", &ScaleByTwoFinger::MoveDuration);
  schema.Field("MoveDeltaTime", &ScaleByTwoFinger::MoveDeltaTime);
}

void ScaleByTwoFinger::OnDisable() {
  isMoving = false;
  dic_Touch.clear();
  if (MovePanel) tween::Kill(Panel());
}

void ScaleByTwoFinger::OnBeginDrag(const PointerEvent& eventData) {
  // A glide would pull against the finger.
  tween::Kill(Panel());
  // With ForceSyncMouse, OnPointerDown may already have added this pointer; the position it left
  // is kept, and the next drag is measured from there.
  dic_Touch.try_emplace(eventData.pointerId, eventData.position);
  if (DragEvent) DragEvent(eventData, DragAction::Begin);
}

void ScaleByTwoFinger::OnDrag(const PointerEvent& eventData) {
  // GetBounds needs at least one touch, and OnDisable may have cleared them during a drag.
  if (dic_Touch.empty()) return;
  isMoving = true;
  // With fingers at x 100 and 300, moving the second to 340 shifts the centre from 200 to 220 and
  // widens the box by 40. A single finger's box has no size, so it does not zoom.
  const Rect before = GetBounds();
  dic_Touch[eventData.pointerId] = eventData.position;
  const Rect after = GetBounds();
  const Vec2 oldPos = ToParent(before.Center());
  const Vec2 curr = ToParent(after.Center());
  Move(oldPos, curr);
  Scale(before, after, curr);
  if (DragEvent && curr != oldPos) DragEvent(eventData, DragAction::Draging);
}

void ScaleByTwoFinger::OnEndDrag(const PointerEvent& eventData) {
  isMoving = false;
  dic_Touch.erase(eventData.pointerId);
  // A finger that stays goes on holding the panel.
  if (EnableInertia && dic_Touch.empty()) Glide();
  if (DragEvent) DragEvent(eventData, DragAction::End);
}

void ScaleByTwoFinger::OnPointerDown(const PointerEvent& eventData) {
  if (!ForceSyncMouse) return;
  OnBeginDrag(eventData);
  OnDrag(eventData);
}

void ScaleByTwoFinger::OnPointerUp(const PointerEvent& eventData) {
  if (ForceSyncMouse) OnEndDrag(eventData);
}

void ScaleByTwoFinger::OnScroll(const PointerEvent& eventData) {
  if (!EnableScale) return;
  // An animation's goal holds only for the scale at which it began.
  tween::Kill(Panel());
  Zoom(scaleSpeed * Time::Delta() * eventData.wheel, ToParent(eventData.position));
}

Vec3 ScaleByTwoFinger::GetFitPosition(Vec2 newPos) {
  if (AllowOutOfPanel) return {newPos, 0};
  if (!RangePanel) RangePanel = Owner().GetInParents<Canvas>().Owner().Get<RectTransform>();
  const Vec2 size = MovePanel->Size() * Vec2(Panel().LocalScale());
  // How far the panel's centre may be from the origin. A panel 1000 wide at scale 2 in a range of
  // 800 has a slack of 600; one that is 400 wide in all has 200. With its pivot at the left edge,
  // the large one's position runs from -1600 to -400.
  const Vec2 slack = glm::abs(size - (RangePanel->Size() + 2.f * rangeOffset)) / 2.f;
  const Vec2 fromCentre = size * (MovePanel->Pivot() - 0.5f);
  return {glm::clamp(newPos - fromCentre, -slack, slack) + fromCentre, 0};
}

Vec2 ScaleByTwoFinger::ToParent(Vec2 pixel) const {
  return Canvas::Of(Panel())->PixelToLocal(*Panel().Parent(), pixel).value_or(Vec2(0));
}

Rect ScaleByTwoFinger::GetBounds() const {
  Rect box{dic_Touch.begin()->second, dic_Touch.begin()->second};
  for (const auto& [id, pixel] : dic_Touch) box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  return box;
}

void ScaleByTwoFinger::Move(Vec2 oldPos, Vec2 curr) {
  const Vec2 position(Panel().LocalPosition());
  const Vec2 freeAxes(!LockX, !LockY);
  const Vec2 step = (curr - oldPos) * freeAxes;
  Panel().SetLocalPosition(GetFitPosition(position + (ForceSyncMouse ? (curr - position) * freeAxes : step)));
  if (EnableInertia) steps_[oldestStep_++ % steps_.size()] = {Time::Now(), step};
}

void ScaleByTwoFinger::Scale(Rect prevTouchBox, Rect currBox, Vec2 mouseLocalPos) {
  if (!EnableScale) return;
  const float spread = glm::length(currBox.Size()) - glm::length(prevTouchBox.Size());
  Zoom(spread * Time::Delta() * kPinchSpeed, mouseLocalPos);
}

void ScaleByTwoFinger::Zoom(float change, Vec2 about) {
  const Vec2 scale(Panel().LocalScale());
  SetScale(scale + change);
  const Vec2 position(Panel().LocalPosition());
  // The growth is read back from the panel, as SetScale may have cut it: at maxScale it is 0 and
  // the panel does not drift. Going from scale 1 to 1.5 about a point 100 away moves the panel
  // back by 50.
  const float growth = (Panel().LocalScale().x - scale.x) / scale.x;
  Panel().SetLocalPosition(GetFitPosition(position - (about - position) * growth));
}

void ScaleByTwoFinger::SetScale(Vec2 newScale) {
  if (newScale.x > maxScale) {
    newScale = Vec2(maxScale);
  } else if (newScale.x < minScale) {
    newScale = Vec2(minScale);
  }
  Panel().SetLocalScale({newScale, newScale.x});
}

void ScaleByTwoFinger::Glide() {
  Vec2 recent(0);
  for (const DragStep& step : steps_) {
    // A finger that rested before letting go has no recent steps, so the panel stays. Steps of 10
    // and 20 at intensity 2 carry it 60 further.
    if (Time::Now() - step.mDragTime < MoveDeltaTime) recent += step.mDragValue;
  }
  const Vec2 goal = Vec2(Panel().LocalPosition()) + recent * InertiaIntensity;
  tween::MoveLocal(Panel(), GetFitPosition(goal), MoveDuration);
}
