/*
 * Drives the frame and the lifetime of everything in the world. RunFrame advances time and scene
 * loading, then the systems and components phase by phase, presents the picture and only then
 * frees what was destroyed. Components pass from starting_ to stepping_ through Enlist and stay
 * there until DropIdleComponents removes them. Callbacks run under Guard, so one failure does not
 * stop the rest, and may change the lists, which is why many loops go by index.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Host.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// After a long stall the fixed step gives up on the oldest part rather than stall again.
constexpr double kMostFixedCatchUp = 0.5;

void CollectComponents(Object& branch, std::vector<Component*>& into) {
  branch.ForEach([&](Object& object) {
    for (const auto& component : object.Components()) into.push_back(component.get());
  });
}

}  // namespace

World::World(Clock& clock, Host& host, std::uint64_t seed)
    : clock_(clock), host_(host), lastFrameAt_(clock.Seconds()) {
  if (current_) throw Error("there already is a world");
  current_ = this;
  Time::state_ = {};
  random::Seed(seed);
  host_.Attach(*this);
}

// Components hear of the end while the whole world still stands. Then all objects go, kept ones
// too, in rounds, because last steps may create new roots. Services go last, from the back of the
// list, and current_ stays set until they are gone.
World::~World() {
  for (Component* component : AwakeComponents()) {
    Guard(component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
  }
  while (!roots_.empty()) {
    for (Object* root : roots_) root->Destroy();
    DestroyDoomed();
  }
  while (!services_.empty()) {
    const ServiceEntry last = std::move(services_.back());
    services_.pop_back();
    last.forget();
  }
  current_ = nullptr;
}

void World::RunFrame() {
  host_.Poll(*this);
  const double now = clock_.Seconds();
  // The clock is read even in the background, so that time is not added to a later frame.
  const double elapsed = now - std::exchange(lastFrameAt_, now);
  if (inBackground_) return;

  Time::BeginFrame(elapsed);
  // Comes before the other steps, so components of a newly activated scene can start and update in
  // this same frame.
  if (Scenes* scenes = FindService<Scenes>()) scenes->Advance();
  RunSystems(Phase::Input);
  RunSystems(Phase::Contacts);
  RunFixedSteps();
  StartComponents();
  RunSystems(Phase::Start);
  StepComponents(Component::kUpdate, &Component::Update, "Update");
  for (Phase phase : {Phase::Update, Phase::Routines, Phase::Tweens, Phase::Animation}) RunSystems(phase);
  StepComponents(Component::kLateUpdate, &Component::LateUpdate, "LateUpdate");
  RunSystems(Phase::LateUpdate);
  RunSystems(Phase::Draw);
  host_.Present(*this);
  RunSystems(Phase::EndOfFrame);
  DestroyDoomed();
  RunSystems(Phase::Destruction);
  DropIdleComponents();
}

void World::SetBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  // Without this, the first frame after a minute away would count that minute as elapsed.
  lastFrameAt_ = clock_.Seconds();
  for (std::size_t index = 0; index < systems_.size(); ++index) systems_[index]->OnBackground(inBackground);
  for (Component* component : AwakeComponents()) {
    if (!component->Owner().IsActive()) continue;
    Guard(component, "OnApplicationPause", [&] { component->OnApplicationPause(inBackground); });
  }
}

void World::DestroyScene() {
  // What the last steps create belongs to the old scene too.
  do {
    // Walks a copy, so roots_ may change meanwhile.
    for (Object* root : std::vector(roots_)) {
      if (!root->kept_) root->Destroy();
    }
    DestroyDoomed();
  } while (!std::ranges::all_of(roots_, &Object::kept_));
}

// A component that has not started waits in starting_, where it may be listed twice. One that has
// started joins stepping_ only if it has steps to take, and listed_ keeps it from being entered
// again.
void World::Enlist(Component& component) {
  if (!component.started_) {
    starting_.emplace_back(component);
  } else if (component.steps_ != 0 && !std::exchange(component.listed_, true)) {
    stepping_.emplace_back(component);
  }
}

void World::RunSystems(Phase phase) {
  // The size is read afresh each time, so a system created during a phase still gets its turn in
  // it.
  for (std::size_t index = 0; index < systems_.size(); ++index) {
    Guard(nullptr, "engine", [&] { systems_[index]->Run(phase); });
  }
}

void World::RunFixedSteps() {
  // With the time at 10 and the last fixed step at 7, stepping resumes from 9.5 and 2.5 seconds
  // are dropped.
  fixedTime_ = std::max(fixedTime_, Time::Now() - kMostFixedCatchUp);
  // The tolerance keeps a rounding error from putting a due step off to the next frame.
  while (fixedTime_ + Time::kFixedStep <= Time::Now() + Time::kTolerance) {
    fixedTime_ += Time::kFixedStep;
    StepComponents(Component::kFixedUpdate, &Component::FixedUpdate, "FixedUpdate");
    RunSystems(Phase::FixedStep);
  }
}

void World::StartComponents() {
  // Components that are enlisted by another's Start are started in this same pass.
  for (std::size_t index = 0; index < starting_.size(); ++index) {
    Component* component = starting_[index].Get();
    // Marked as started before Start runs, so a second entry for the same component is skipped.
    if (!component || !component->IsRunning() || std::exchange(component->started_, true)) continue;
    // Now goes to stepping_, in time for this frame's Update, even if Start then fails.
    Enlist(*component);
    Guard(component, "Start", [&] { component->Start(); });
  }
  starting_.clear();
}

void World::StepComponents(Component::Step step, void (Component::*method)(), std::string_view name) {
  // Those that join during the step take their first one next time.
  for (std::size_t index = 0, count = stepping_.size(); index < count; ++index) {
    // The handle is empty if the component has died since it was listed. The entry itself stays
    // until the end of the frame, so the indices hold.
    Component* component = stepping_[index].Get();
    if (!component || !(component->steps_ & step) || !component->IsRunning()) continue;
    Guard(component, name, [&] { (component->*method)(); });
  }
}

void World::DropIdleComponents() {
  std::erase_if(stepping_, [](const Handle<Component>& component) {
    if (!component) return true;
    // Clearing the flag along with the entry lets Enlist add the component again later.
    component->listed_ = component->live_ && component->steps_ != 0;
    return !component->listed_;
  });
}

void World::DestroyDoomed() {
  while (!doomed_.empty()) {
    // Last steps may doom further objects, or move some in or out; all are taken before anything is freed.
    for (bool again = true; again;) {
      std::vector<Component*> components;
      for (const Handle<Object>& doomed : doomed_) {
        if (doomed) CollectComponents(*doomed, components);
      }
      std::erase_if(components, [](const Component* component) { return !component->awake_; });
      for (Component* component : components) component->Sync();
      for (Component* component : components) {
        // Asked just before each call, since an earlier Finish may have moved this object out of
        // the doomed branch.
        if (component->Owner().IsDoomed()) component->Finish();
      }
      // Ends only when a pass finds no awake component, which relies on Finish leaving awake_
      // false.
      again = !components.empty();
    }
    // The list is swapped out first, so anything doomed while objects are deleted lands in a fresh
    // one for the outer loop.
    for (const Handle<Object>& doomed : std::exchange(doomed_, {})) {
      // Empty if the object was already freed, for example along with a doomed parent.
      if (Object* object = doomed.Get()) {
        std::erase(object->Siblings(), object);
        delete object;
      }
    }
  }
}

// Returns a separate list, so the callbacks made from it may add or move objects.
std::vector<Component*> World::AwakeComponents() {
  std::vector<Component*> components;
  for (Object* root : roots_) CollectComponents(*root, components);
  std::erase_if(components, [](const Component* component) { return !component->awake_; });
  return components;
}

void ThrowMissingService(const std::type_info& type) { throw Error("no {} was provided", TypeName(type)); }

bool World::PicturesPending() const { return host_.PicturesPending(); }

}  // namespace engine
