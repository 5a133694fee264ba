#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/io/Asset.h"

namespace engine {

class Object;
class Template;

// A scene on its way in. One that is replaced by a later load, or that fails, never gets done. Once it is
// allowed in, it is built asleep and waits, while the old scene still shows, until its pictures are ready.
class SceneLoad {
 public:
  static constexpr float kHeldProgress = 0.9f;

  float Progress() const { return progress_; }
  bool IsDone() const { return progress_ == 1; }
  void AllowActivation() { held_ = false; }

 private:
  friend class Scenes;

  int index_ = 0;
  bool held_ = false;
  float progress_ = 0;
  Ref<Template> scene_;
  Handle<Object> built_;  // Asleep, until it replaces the old scene.
  double builtAt_ = 0;
};

// The game's scenes by build index. A scene is a template whose children become the world's roots.
class Scenes {
 public:
  enum class Activation { Automatic, Held };

  // `names` are those of the built-in templates, in build order.
  explicit Scenes(std::vector<std::string> names) : names_(std::move(names)) {}

  // So long, in game time, a new scene waits at most for its pictures.
  static constexpr double kMostPictureWait = 2;

  // Reads the scene in the next frame, and activates it at the start of a later one.
  Ref<SceneLoad> Load(int index, Activation activation = Activation::Automatic);
  // For the first scene, before any frame. Throws when it is broken.
  void LoadNow(int index);

  // -1 before the first scene.
  int ActiveIndex() const { return active_; }
  bool IsLoading() const { return pending_ != nullptr; }

  // Calls `listener` after every unload, once the old scene's objects are gone.
  void OnUnloaded(Action listener) { unloadListeners_.push_back(std::move(listener)); }

 private:
  friend class World;

  void Advance();
  void Read(SceneLoad& load) const;
  // Unless `waits` is false, returns without activating it while the host has pictures pending.
  void Activate(SceneLoad& load, bool waits);

  std::vector<std::string> names_;
  int active_ = -1;
  Ref<SceneLoad> pending_;
  std::vector<Action> unloadListeners_;
};

}  // namespace engine
