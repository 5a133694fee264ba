/*
 * Replaces the active scene over several frames. Load only records the request in pending_.
 * Advance, which World calls early in a frame, reads the template first and in a later frame hands
 * it to Activate, which may return and be called again until the pictures are ready. LoadNow takes
 * the same steps at once.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Host.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {

Ref<SceneLoad> Scenes::Load(int index, Activation activation) {
  if (index < 0 || index >= std::ssize(names_)) throw Error("there is no scene {}", index);
  // The replaced load may already stand in the world asleep, marked to outlast a scene change.
  if (pending_ && pending_->built_) pending_->built_->Destroy();
  pending_ = std::make_shared<SceneLoad>();
  pending_->index_ = index;
  pending_->held_ = activation == Activation::Held;
  return pending_;
}

void Scenes::LoadNow(int index) {
  const Ref<SceneLoad> load = Load(index);
  Read(*load);
  Activate(*load, false);
}

void Scenes::Advance() {
  const Ref<SceneLoad> load = pending_;
  if (!load) return;
  const bool succeeded = Guard(nullptr, "scene load", [&] {
    if (!load->scene_ && !load->built_) {
      Read(*load);
    } else if (!load->held_) {
      Activate(*load, true);
    }
  });
  // Activation can run code that asks for another load, and that newer request must survive this
  // failure.
  if (!succeeded && pending_ == load) pending_ = nullptr;
}

void Scenes::Read(SceneLoad& load) const {
  load.scene_ = Service<Resources>().Load<Template>(names_[load.index_]);
  load.progress_ = SceneLoad::kHeldProgress;
}

void Scenes::Activate(SceneLoad& load, bool waits) {
  if (!load.built_) {
    // Built first, asleep: a broken scene leaves the old one standing, and shared assets stay loaded. Its
    // pictures come alive with it, so that the renderer prepares them while the old scene shows.
    Object& built = std::exchange(load.scene_, nullptr)->InstantiateAsleep();
    built.KeepAcrossScenes();
    load.built_ = &built;
    load.builtAt_ = Time::Now();
  }
  const bool late = Time::Now() - load.builtAt_ >= kMostPictureWait - Time::kTolerance;
  if (waits && !late && World::Current().PicturesPending()) return;
  // Cleared before any listener runs, so a Load from one neither destroys this scene nor gets its
  // own request wiped.
  pending_ = nullptr;
  Object& holder = *load.built_;

  if (active_ >= 0) {
    World::Current().DestroyScene();
    for (std::size_t index = 0; index < unloadListeners_.size(); ++index) {
      // Called through a copy, since a listener may add another and so move the vector's contents.
      Guard(nullptr, "scene unload", Action(unloadListeners_[index]));
    }
  }
  active_ = load.index_;
  load.progress_ = 1;
  holder.Dissolve();
}

}  // namespace engine
