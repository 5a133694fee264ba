#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
template <class T>
class Schema;

// A behaviour on an object. It wakes when its object first becomes active, is enabled at once, and starts
// before its first update. A failure in any step is logged, and the frame goes on.
class Component : public Tracked {
 public:
  Object& Owner() const { return *owner_; }
  std::string ClassName() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object that is not awaiting destruction.
  bool IsRunning() const;

  // Runs the routine up to its first wait. It ends with the object's deactivation or destruction; on an
  // object that is not active it never begins.
  RoutineId StartRoutine(Routine routine);
  // Calls `action` after so many seconds of game time, as a routine.
  RoutineId After(double seconds, Action action);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

 protected:
  // It has joined its object, active or not. In a copy of a template the object has all its components by
  // then, but no field has been read.
  virtual void OnAttached() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // The object has moved to another parent. Also called while it is not active.
  virtual void OnParentChanged() {}

 private:
  friend class Object;
  friend class RoutineRunner;
  friend class World;

  enum Step : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // A step that is not overridden takes itself off the list, so idle components cost nothing per frame.
  virtual void FixedUpdate() { steps_ &= ~kFixedUpdate; }
  virtual void Update() { steps_ &= ~kUpdate; }
  virtual void LateUpdate() { steps_ &= ~kLateUpdate; }

  // Takes the life-cycle steps that the object's and its own state now call for.
  void Sync();
  void Finish();

  Object* owner_ = nullptr;
  int routineCount_ = 0;
  unsigned steps_ = kFixedUpdate | kUpdate | kLateUpdate;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // Between OnEnable and OnDisable.
  bool started_ = false;
  bool listed_ = false;  // In the world's list of components to step.
};

}  // namespace engine
