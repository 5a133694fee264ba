/*
 * Moves a content rectangle by drag, wheel and glide, inside a range of anchored positions that is
 * worked out anew from the current sizes at each use. A drag sets positions directly and leaves a
 * velocity behind on release. LateUpdate spends that velocity in frames without a drag and draws
 * the content back from beyond an end. Moves go through MoveTo, which ignores the axes that do not
 * scroll.
 */
#include "engine/ui/controls/ScrollView.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// The share of a finger's movement that the content follows beyond an end.
constexpr float kGive = 0.35f;
// Rates of decay, per second: of a glide, of one that has passed an end, and of the gap that it opens there.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;
constexpr float kSpring = 14;
// Below these, in units a second and units, it is at rest.
constexpr float kLeastSpeed = 5;
constexpr float kLeastGap = 0.1f;

// Scales how far a position lies outside the range.
Vec2 Stretched(Vec2 position, Rect range, float factor) {
  // Factor 0 clamps, kGive compresses the overshoot and 1 / kGive undoes that: 100 units past an
  // end become 35, and 35 become 100 again.
  const Vec2 inside = glm::clamp(position, range.min, range.max);
  return inside + (position - inside) * factor;
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("content", &ScrollView::content);
  schema.Field("horizontal", &ScrollView::horizontal);
  schema.Field("vertical", &ScrollView::vertical);
  schema.Field("movement", &ScrollView::movement, {"elastic", "clamped"});
  schema.Field("inertia", &ScrollView::inertia);
  schema.Field("wheelStep", &ScrollView::wheelStep);
  schema.Field("onScrolled", &ScrollView::onScrolled);
  schema.Field("onReleased", &ScrollView::onReleased);
}

Rect ScrollView::Range() const {
  const Rect view = content->ParentArea();
  const Object& object = content->Owner();
  // Content that is too small counts as grown about its pivot, which so decides where it rests.
  const Vec2 size = glm::max(content->Size() * Vec2(object.LocalScale()), view.Size());
  // What remains is the point that the anchors measure from; subtracting it below turns positions
  // in the parent into anchored ones.
  const Vec2 origin = Vec2(object.LocalPosition()) - content->AnchoredPosition();
  // At the highest position the content's left or bottom edge meets the view's. With a view from 0
  // to 300, content of 1000, pivot 1 and origin 0, the range is 300 to 1000.
  const Vec2 highest = view.min + size * content->Pivot() - origin;
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return Vec2(0);
  const Rect range = Range();
  // Measured down from the maximum, because moving the content right or up reveals its left or
  // bottom end. In a range of 300 to 1000, position 475 gives 525 / 700 = 0.75.
  Vec2 position = range.max - content->AnchoredPosition();
  for (int axis : {0, 1})
    position[axis] = range.Size()[axis] > kLeastGap ? position[axis] / range.Size()[axis] : 0;
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Rect range = Range();
  velocity = Vec2(0);
  MoveTo(range.max - range.Size() * position);
}

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 now = content->AnchoredPosition();
  const Vec2 next(horizontal ? position.x : now.x, vertical ? position.y : now.y);
  if (next != now) content->SetAnchoredPosition(next);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  drag_.Begin(event);
  velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content) return;
  const Rect range = Range();
  const Vec2 step = drag_.Move(event, *content->Owner().Parent());
  // The shown position is first stretched back to where the finger has carried it; otherwise the
  // give would shrink the same overshoot again in every frame. Shown 35 past an end, it stands for
  // 100; a step of 20 makes 120, which shows as 42.
  const Vec2 wanted = Stretched(content->AnchoredPosition(), range, 1 / kGive) + step;
  MoveTo(Stretched(wanted, range, movement == Movement::Elastic ? kGive : 0));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!drag_.End(event)) return;
  // Speed along a locked axis would make IsGliding report a glide that MoveTo never carries out.
  if (inertia) velocity = drag_.Velocity() * Axes();
  onReleased();
}

bool ScrollView::IsGliding() const { return glm::length(velocity) > DragTracker::kGlidingSpeed; }

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!content || wheelStep == 0) return;
  // With both axes on, the wheel scrolls vertically. An upward notch lowers the content, which
  // brings its upper part into view.
  const Vec2 notch = vertical ? Vec2(0, -wheelStep) : Vec2(wheelStep, 0);
  velocity = Vec2(0);
  MoveTo(Stretched(content->AnchoredPosition() + notch * event.wheel, Range(), 0));
}

void ScrollView::OnDisable() {
  drag_ = {};
  velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  if (!IsDragging()) Glide(Time::RealDelta());
  const Vec2 position = content->AnchoredPosition();
  // The first frame only records the position, as value_or then compares it with itself.
  if (std::exchange(reported_, position).value_or(position) != position) onScrolled();
}

void ScrollView::Glide(float seconds) {
  const Rect range = Range();
  const Vec2 free = content->AnchoredPosition() + velocity * seconds;
  const Vec2 inside = glm::clamp(free, range.min, range.max);
  // Exponential decay gives the same result however the time is cut into frames; 0.05 seconds
  // leave about half the gap. This also runs without velocity, so content left outside by a change
  // of size comes back too.
  Vec2 gap = (free - inside) * (movement == Movement::Elastic ? std::exp(-kSpring * seconds) : 0);
  for (int axis : {0, 1}) {
    velocity[axis] *= std::exp(-(free[axis] == inside[axis] ? kFriction : kBraking) * seconds);
    if (std::abs(velocity[axis]) < kLeastSpeed) velocity[axis] = 0;
    if (std::abs(gap[axis]) < kLeastGap) gap[axis] = 0;
  }
  MoveTo(inside + gap);
}

}  // namespace engine
