#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "engine/scene/System.h"

namespace engine {

class Clock;
class Host;

// Owns the objects and the services of a run, and runs its frames. There is one at a time.
class World {
 public:
  World(Clock& clock, Host& host, std::uint64_t seed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Tells the components that the application quits, destroys every object, then the services.
  ~World();

  static World& Current() { return *current_; }
  static bool Exists() { return current_ != nullptr; }

  void RunFrame();

  const Clock& GetClock() const { return clock_; }
  std::span<Object* const> Roots() const { return roots_; }

  // In the background no frame runs and no time passes.
  void SetBackground(bool inBackground);
  bool IsInBackground() const { return inBackground_; }

  // Whether whoever draws the frames has pictures still to make ready.
  bool PicturesPending() const;

  // Asks whoever runs the frames to stop.
  void Quit(int exitCode = 0) { exitCode_ = exitCode_.value_or(exitCode); }
  std::optional<int> ExitCode() const { return exitCode_; }

  // The failures caught so far.
  int Failures() const { return failures_; }
  void CountFailure() { ++failures_; }

  // Makes `service` what Service<T>() answers. Services end in the reverse order of their arrival.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    T& added = *(provided_<T> = service.get());
    if constexpr (std::derived_from<T, System>) systems_.push_back(&added);
    services_.push_back({std::move(service), [] { provided_<T> = nullptr; }});
    return added;
  }
  template <class T>
  static T* FindService() {
    return provided_<T>;
  }

 private:
  friend class Component;
  friend class Object;
  friend class Scenes;

  struct ServiceEntry {
    std::shared_ptr<void> service;
    void (*forget)();
  };

  // Destroys, here and now, every root that is not kept across scenes.
  void DestroyScene();
  void Enlist(Component& component);
  void RunSystems(Phase phase);
  void RunFixedSteps();
  void StartComponents();
  void StepComponents(Component::Step step, void (Component::*method)(), std::string_view name);
  void DropIdleComponents();
  void DestroyDoomed();
  std::vector<Component*> AwakeComponents();

  static inline World* current_ = nullptr;
  template <class T>
  static inline T* provided_ = nullptr;

  Clock& clock_;
  Host& host_;
  double lastFrameAt_;
  double fixedTime_ = 0;
  bool inBackground_ = false;
  std::optional<int> exitCode_;
  int failures_ = 0;

  std::vector<Object*> roots_;  // Owned.
  std::vector<Handle<Object>> doomed_;
  std::vector<Component*> changing_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> stepping_;
  std::vector<ServiceEntry> services_;
  std::vector<System*> systems_;
};

[[noreturn]] void ThrowMissingService(const std::type_info& type);

// The world's T. One that needs no arguments is created on first use; any other must have been provided.
template <class T>
T& Service() {
  if (T* service = World::FindService<T>()) return *service;
  if constexpr (std::default_initializable<T>) {
    return World::Current().Provide(std::make_shared<T>());
  } else {
    ThrowMissingService(typeid(T));
  }
}

}  // namespace engine
