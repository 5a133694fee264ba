/*
 * Turns reports that come at any moment into one steady state per frame. The Report methods only
 * collect; Run, in the input phase, first ages the states of the last frame and then applies what
 * was collected. A report that would hide a press or release before it was seen for a frame stays
 * queued. Going to the background replaces the queues with releases, which the next Run applies.
 */
#include "engine/host/Input.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <string>
#include <utility>

namespace engine {
namespace {

using State = Pointer::State;

// Ends what the last frame showed of presses and releases.
template <class T>
void Age(std::vector<T>& items) {
  // Releases go first, or they would turn back into Held below.
  std::erase_if(items, [](const T& item) { return item.state == State::Released; });
  for (T& item : items) item.state = State::Held;
}

}  // namespace

std::optional<Key> FindKey(std::string_view name) {
  const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
  if (code == SDLK_UNKNOWN) return std::nullopt;
  return Key{code};
}

void Input::ReportPointerDown(int id, Vec2 position) {
  if (!inBackground_) pointerReports_.push_back({id, PointerReport::Kind::Down, position});
}

void Input::ReportPointerMove(int id, Vec2 position) {
  if (!inBackground_) pointerReports_.push_back({id, PointerReport::Kind::Move, position});
}

void Input::ReportPointerUp(int id, Vec2 position) {
  if (!inBackground_) pointerReports_.push_back({id, PointerReport::Kind::Up, position});
}

void Input::ReportWheel(Vec2 position, float notchesUp) {
  if (inBackground_) return;
  wheelPosition_ = position;
  reportedWheel_ += notchesUp;
}

void Input::ReportKey(Key key, bool down) {
  if (!inBackground_) keyReports_.push_back({key, down});
}

bool Input::WentDown(Key key) const { return StateOf(key) == State::Pressed; }
// A key with no entry counts as released.
bool Input::IsHeld(Key key) const { return StateOf(key).value_or(State::Released) != State::Released; }

void Input::Run(Phase phase) {
  if (phase != Phase::Input) return;
  Age(pointers_);
  Age(keys_);
  // Cleared before the reports are applied, since each of them adds to delta.
  for (Pointer& pointer : pointers_) pointer.delta = Vec2(0);
  ApplyInOrder(pointerReports_);
  ApplyInOrder(keyReports_);
  wheel_ = std::exchange(reportedWheel_, 0);
}

void Input::OnBackground(bool inBackground) {
  inBackground_ = inBackground;
  if (!inBackground) return;
  pointerReports_.clear();
  keyReports_.clear();
  reportedWheel_ = 0;
  // A pointer already released gets a Cancel too. The next Age removes that pointer, and the
  // report then finds nothing and is dropped.
  for (const Pointer& pointer : pointers_) {
    pointerReports_.push_back({pointer.id, PointerReport::Kind::Cancel, pointer.position});
  }
  for (const KeyState& key : keys_) keyReports_.push_back({key.id, false});
}

// Once a report waits, the later ones of its pointer or key wait behind it.
template <class Report>
void Input::ApplyInOrder(std::vector<Report>& reports) {
  auto waitingEnd = reports.begin();
  for (const Report& report : reports) {
    const bool behind = std::ranges::find(reports.begin(), waitingEnd, report.id, &Report::id) != waitingEnd;
    // Waiting reports are packed at the front of the same vector; waitingEnd never passes the one
    // being read. With Down and Up in one frame, Down applies and Up waits until the next Age
    // makes the pointer Held.
    if (behind || !Apply(report)) *waitingEnd++ = report;
  }
  reports.erase(waitingEnd, reports.end());
}

bool Input::Apply(const PointerReport& report) {
  using Kind = PointerReport::Kind;
  const auto pointer = std::ranges::find(pointers_, report.id, &Pointer::id);
  if (pointer == pointers_.end()) {
    // A finger released in this frame no longer counts, so the next one can land at once.
    const bool alone =
        std::ranges::all_of(pointers_, [](auto& other) { return other.state == State::Released; });
    if (report.kind == Kind::Down && (multiTouch_ || alone)) {
      pointers_.push_back({.id = report.id, .position = report.position});
    }
    // Reports for a pointer that is not down are used up, such as the moves of a second finger
    // that was turned away.
    return true;
  }
  // A Pressed pointer must be seen for a frame first, and a Released one must leave before its id
  // can go down again.
  if (pointer->state != State::Held) return false;
  pointer->delta += report.position - pointer->position;
  pointer->position = report.position;
  pointer->cancelled = report.kind == Kind::Cancel;
  if (report.kind == Kind::Up || pointer->cancelled) pointer->state = State::Released;
  return true;
}

bool Input::Apply(const KeyReport& report) {
  // Drops key repeats and the release of a key that is not down. Hence a key without an entry
  // below is always going down.
  if (report.down == IsHeld(report.id)) return true;
  const auto key = std::ranges::find(keys_, report.id, &KeyState::id);
  if (key == keys_.end()) {
    keys_.push_back({report.id, State::Pressed});
    return true;
  }
  if (key->state != State::Held) return false;
  key->state = State::Released;
  return true;
}

std::optional<State> Input::StateOf(Key key) const {
  const auto found = std::ranges::find(keys_, key, &KeyState::id);
  if (found == keys_.end()) return std::nullopt;
  return found->state;
}

}  // namespace engine
