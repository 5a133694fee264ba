/*
 * Finds where boxes enter and leave zones and tells the listeners on the zone's object. Run first
 * tests every box against every zone and collects the crossings, then sorts them by their moment
 * within the frame and reports them. inside_ holds the contacts that have been entered and not yet
 * left; Report updates it, and Test compares against it in the next frame.
 */
#include "engine/motion/triggers/Triggers.h"

#include <algorithm>

#include "engine/scene/Guard.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct Stretch {
  float from = 0;
  float to = 1;
};

// The part of the way from `start` to `end` that lies in `area`; it is backwards when there is none.
Stretch StretchInside(Vec2 start, Vec2 end, const Rect& area) {
  Stretch inside;
  for (int axis = 0; axis < 2; ++axis) {
    const float way = end[axis] - start[axis];
    const float low = area.min[axis] - start[axis], high = area.max[axis] - start[axis];
    // Without movement along this axis there is nothing to divide by: outside the range, the whole
    // path misses; inside it, the axis sets no limit.
    if (way == 0 && (low > 0 || high < 0)) return {1, 0};
    if (way == 0) continue;
    // Keeps what both axes have in common. Going from 0 to 10 past an area from 4 to 6 gives 0.4
    // to 0.6; min and max order the two values for movement in the negative direction.
    inside = {std::max(inside.from, std::min(low / way, high / way)),
              std::min(inside.to, std::max(low / way, high / way))};
  }
  return inside;
}

}  // namespace

// Remove picks the list by zone_ as well, so the flag must not change while the box is entered.
void Triggers::Add(BoxTrigger& box) { (box.zone_ ? zones_ : boxes_).push_back(&box); }

void Triggers::Remove(BoxTrigger& box) {
  std::erase(box.zone_ ? zones_ : boxes_, &box);
  // A zone that goes takes its contacts along without reports, whereas a box that goes is reported
  // as leaving each zone it was in.
  std::erase_if(inside_, [&](const Contact& contact) { return contact.zone == &box; });
  while (true) {
    // Searched afresh each time, since a listener may change inside_. Report erases the contact,
    // so the loop comes to an end.
    const auto found = std::ranges::find(inside_, &box, &Contact::box);
    if (found == inside_.end()) return;
    Report(*found, false);
  }
}

void Triggers::Run(Phase phase) {
  if (phase != Phase::Contacts) return;
  crossings_.clear();
  for (BoxTrigger* box : boxes_) {
    const Rect bounds = box->WorldBounds();
    for (BoxTrigger* zone : zones_) Test({zone, box}, zone->WorldBounds(), bounds);
    box->lastCenter_ = bounds.Center();
  }
  // At equal moments the order of discovery decides, which puts a contact's entry before its exit.
  std::ranges::sort(crossings_, {},
                    [](const Crossing& crossing) { return std::pair(crossing.when, crossing.order); });
  for (const Crossing& crossing : crossings_) {
    // An earlier report may have hidden the box, or even begun a new path for it.
    const BoxTrigger& box = *crossing.contact.box;
    // OnEnable clears lastCenter_, so an empty one shows that the box was switched off and on
    // since the test, and its crossings no longer apply.
    if (box.IsRunning() && box.lastCenter_ && crossing.contact.zone->IsRunning()) {
      Report(crossing.contact, crossing.enters);
    }
  }
}

void Triggers::Test(Contact contact, const Rect& zone, const Rect& box) {
  // Growing the zone by half the box lets the box be tested as a point: a zone from 0 to 10 and a
  // box 2 wide meet while the centre is between -1 and 11.
  const Rect reach{zone.min - box.Size() / 2.f, zone.max + box.Size() / 2.f};
  const Stretch stretch = StretchInside(contact.box->lastCenter_.value_or(box.Center()), box.Center(), reach);
  const bool wasInside = std::ranges::count(inside_, contact) > 0;
  const bool isInside = reach.Contains(box.Center());
  // A fast box can cross the zone between two frames; it then counts as touched without being
  // inside, and gets both an entry and an exit. Merely grazing a corner leaves a stretch of no
  // length and does not count.
  const bool touched = isInside || stretch.from < stretch.to;
  if (touched && !wasInside) crossings_.push_back({stretch.from, crossings_.size(), true, contact});
  if ((touched || wasInside) && !isInside)
    crossings_.push_back({stretch.to, crossings_.size(), false, contact});
}

void Triggers::Report(Contact contact, bool enters) {
  // Updated before the listeners are called, so they meet the new state, and erasing first
  // prevents duplicates.
  std::erase(inside_, contact);
  if (enters) inside_.push_back(contact);
  const Object& zone = contact.zone->Owner();
  for (std::size_t index = 0; index < zone.Components().size(); ++index) {
    Component& component = *zone.Components()[index];
    auto* listener = dynamic_cast<TriggerListener*>(&component);
    if (!listener || !component.IsRunning()) continue;
    Guard(&component, "trigger",
          [&] { enters ? listener->OnTriggerEnter(*contact.box) : listener->OnTriggerExit(*contact.box); });
  }
}

}  // namespace engine
