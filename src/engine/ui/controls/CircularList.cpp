/*
 * Scrolls the boxes by a single number, `position_`, while `target_` says where it will rest. A
 * drag moves the position itself; a release or the wheel moves only the target, and LateUpdate
 * closes the gap. Arrange then places the boxes around the position and refills those whose entry
 * has changed.
 */
#include "engine/ui/controls/CircularList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// The rate, per second, at which the way to the resting place shrinks.
constexpr float kSettling = 7;
// In slots: near enough to rest, and how far it can be pulled beyond an end.
constexpr float kLeastGap = 0.002f;
constexpr float kSlack = 0.4f;

// The remainder of a negative number is negative or zero, hence the second step: -1 of 5 gives -1,
// then 4. The count must not be 0.
int Wrapped(int value, int count) { return (value % count + count) % count; }

}  // namespace

void CircularList::Describe(Schema<CircularList>& schema) {
  schema.Field("box", &CircularList::box);
  schema.Field("boxCount", &CircularList::boxCount);
  schema.Field("spacing", &CircularList::spacing);
  schema.Field("edgeScale", &CircularList::edgeScale);
  schema.Field("onCentered", &CircularList::onCentered);
}

void CircularList::Start() {
  if (boxes_.empty()) Initialize();
}

void CircularList::Initialize() {
  if (!bank_) bank_ = Owner().Get<ListBank>();
  if (boxes_.empty()) MakeBoxes();
  count_ = std::max(bank_->EntryCount(), 0);
  for (int index = 0; index < std::ssize(boxes_); ++index) {
    // Without this, a box that keeps its entry number would not be told of new content.
    boxes_[index].entry.reset();
    boxes_[index].object->SetActive(index < count_);
  }
  centered_.reset();
  Center(0);
}

void CircularList::MakeBoxes() {
  if (!box || boxCount < 1 || spacing <= 0)
    throw Error("a circular list needs a box, a box count and a spacing");
  for (int index = 0; index < boxCount; ++index) boxes_.push_back({box->InstantiateAsleep(&Owner()), {}});
}

void CircularList::Center(int entry) {
  // Initialize calls back here, but by then the boxes exist, so it goes no deeper.
  if (boxes_.empty()) Initialize();
  position_ = target_ = static_cast<float>(std::clamp(entry, 0, std::max(count_ - 1, 0)));
  Arrange();
}

float CircularList::Limited(float position, float slack) const {
  return Wraps() ? position
                 : std::clamp(position, -slack, static_cast<float>(std::max(count_ - 1, 0)) + slack);
}

void CircularList::OnDrag(const PointerEvent& event) {
  // Slots run downwards, so pulling up moves on through the list: 75 units up at a spacing of 150
  // add half a slot.
  position_ = Limited(position_ + drag_.Move(event, Owner()).y / spacing, kSlack);
  Arrange();
}

// At 1050 units a second and a spacing of 150, the target lies one slot ahead, before rounding.
void CircularList::OnEndDrag(const PointerEvent& event) {
  // As far ahead as makes the settling set off at the finger's speed.
  if (drag_.End(event)) target_ = Limited(std::round(position_ + drag_.Velocity().y / spacing / kSettling));
}

// The gap shrinks at `kSettling` times its size, which gives the present speed. At a spacing of
// 150, a gap above about 0.19 slots counts as gliding.
bool CircularList::IsGliding() const {
  return !drag_.IsDragging() &&
         std::abs(target_ - position_) * spacing * kSettling > DragTracker::kGlidingSpeed;
}

void CircularList::OnScroll(const PointerEvent& event) {
  float notches = 0;
  // Parts of a notch add up: three turns of 0.4 move one slot and keep 0.2.
  wheelRest_ = std::modf(wheelRest_ + event.wheel, &notches);
  target_ = Limited(target_ - notches);
}

void CircularList::OnDisable() {
  // The drag is forgotten here, so its later OnEndDrag does nothing. The target must therefore be
  // set now, or the list would settle back to an old one.
  if (drag_.IsDragging()) target_ = Limited(std::round(position_));
  drag_ = {};
}

void CircularList::LateUpdate() {
  if (drag_.IsDragging() || position_ == target_) return;
  const float gap = (position_ - target_) * std::exp(-kSettling * Time::RealDelta());
  // The gap alone would only creep towards 0; the snap makes both equal, which ends the updates.
  position_ = std::abs(gap) < kLeastGap ? target_ : target_ + gap;
  Arrange();
}

void CircularList::Arrange() {
  // An empty list has no centred entry, and Wrapped would divide by 0.
  if (count_ == 0) return;
  const int shown = std::min(count_, static_cast<int>(boxes_.size()));
  // With 7 boxes at position 10 this is ceil(6.5) = 7, so slots 7 to 13 are shown.
  const int first = Wraps() ? static_cast<int>(std::ceil(position_ - static_cast<float>(shown) / 2)) : 0;
  for (int slot = first; slot < first + shown; ++slot) Place(slot);

  // A position halfway between two slots belongs to the earlier, as it does for `first`.
  const int entry = Wrapped(static_cast<int>(std::ceil(position_ - 0.5f)), count_);
  // Stored before the call, so a handler already reads the new entry.
  if (std::exchange(centered_, entry) != entry) onCentered();
}

void CircularList::Place(int slot) {
  // Slots 7 and 14 share a box when there are 7, so moving on by one slot refills just the box
  // that left the other end.
  Box& used = boxes_[Wrapped(slot, static_cast<int>(boxes_.size()))];
  Object& object = *used.object;
  const float offset = static_cast<float>(slot) - position_;
  const float outwards = std::min(2 * std::abs(offset) / static_cast<float>(boxes_.size()), 1.0f);
  object.SetLocalPosition({Frame().Area().Center() + Vec2(0, -offset * spacing), 0});
  object.SetLocalScale(Vec3(std::lerp(1.0f, edgeScale, outwards)));

  const int entry = Wrapped(slot, count_);
  if (std::exchange(used.entry, entry) == entry) return;
  Guard(&object, "ShowContent", [&] { object.Get<ListBox>().ShowContent(bank_->ContentOf(entry)); });
}

}  // namespace engine
