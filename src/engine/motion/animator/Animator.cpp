/*
 * Moves each layer of a controller through its states and writes the result to the owner and its
 * children. Play and Jump choose a state and a time, Advance moves the time on and follows a
 * state's successor, and both paths end in Show, which applies the layers in rising order. The
 * layers hold bare pointers to states inside the controller, so Restart must rebuild them whenever
 * controller_ changes. Without a controller there are no layers, and the loops over them do
 * nothing.
 */
#include "engine/motion/animator/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Roles.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Property = AnimatorController::Property;

// Properties with a single number read it from value.x. X and Y keep the other coordinates as they
// are now, so separate curves can drive them on one object.
void Apply(Object& object, Property property, glm::vec4 value) {
  const Vec3 position = object.LocalPosition();
  switch (property) {
    case Property::Position: return object.SetLocalPosition(value);
    case Property::X: return object.SetLocalPosition({value.x, position.y, position.z});
    case Property::Y: return object.SetLocalPosition({position.x, value.x, position.z});
    case Property::Rotation: return object.SetLocalRotation(value);
    case Property::Scale: return object.SetLocalScale(value);
    case Property::Active: return object.SetActive(value.x != 0);
    case Property::AnchoredPosition: return object.Get<RectTransform>().SetAnchoredPosition(value);
    case Property::Color: return object.Get<Tintable>().SetColor({value.r, value.g, value.b, value.a});
    case Property::Alpha: {
      // A CanvasGroup on the object takes precedence; without one, only the alpha of the tint
      // changes and its colour stays.
      if (auto* group = object.Find<CanvasGroup>()) return group->SetAlpha(value.x);
      Tintable& tinted = object.Get<Tintable>();
      return tinted.SetColor(tinted.GetColor().WithAlpha(value.x));
    }
  }
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("controller", &Animator::SetController);
  schema.Field("speed", &Animator::speed);
}

void Animator::Awake() { Service<AnimationStep>().Add(*this); }

void Animator::OnEnable() { Show(); }

void Animator::OnDisable() {
  // Done now, so that a state asked for before the next activation is kept.
  if (!Owner().IsActive()) Restart();
}

void Animator::SetController(const Ref<AnimatorController>& controller) {
  if (std::exchange(controller_, controller) == controller) return;
  Restart();
  if (IsRunning()) Show();
}

void Animator::Restart() {
  // This also sets times and weights back to zero, so a weight given for the old controller does
  // not carry over.
  layers_.assign(controller_ ? controller_->Layers().size() : 0, {});
  for (int index = 0; index < LayerCount(); ++index) {
    const AnimatorController::Layer& layer = controller_->Layers()[index];
    if (layer.defaultState >= 0) layers_[index].state = &layer.states[layer.defaultState];
  }
}

// With kAnyLayer, the first layer that has the state plays it and later ones are left alone. A
// name that is found nowhere is logged once per animator, so asking in every frame does not flood
// the log.
void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedStart) {
  for (int index = 0; index < LayerCount(); ++index) {
    const AnimatorController::Layer& candidates = controller_->Layers()[index];
    const int found = layer == kAnyLayer || layer == index ? candidates.Find(state) : -1;
    if (found < 0) continue;

    Playing& playing = layers_[index];
    const bool isNew = std::exchange(playing.state, &candidates.states[found]) != &candidates.states[found];
    // Advance compares this with the current frame and does not go on to the next state in a frame
    // where this one was asked for.
    playing.askedInFrame = Time::Frame();
    // A state that is already playing, asked for without a start, keeps its time.
    if (isNew || normalizedStart) Jump(normalizedStart.value_or(0), index);
    return;
  }
  if (controller_ && std::ranges::count(reportedMissing_, state) == 0) {
    reportedMissing_.emplace_back(state);
    log::Warning("{}: {} has no state \"{}\"", Owner().Path(), controller_->Name(), state);
  }
}

void Animator::Jump(float normalizedTime, int layer) {
  if (!HasLayer(layer) || !layers_[layer].state) return;
  // The time may lie beyond one pass: 1.5 in a state of 2 seconds means 3 seconds, which Show
  // wraps to 1 if the state loops and holds at 2 if not.
  layers_[layer].seconds = normalizedTime * layers_[layer].state->length;
  if (IsRunning()) Show();
}

bool Animator::HasState(std::string_view state, int layer) const {
  return HasLayer(layer) && controller_->Layers()[layer].Find(state) >= 0;
}

Animator::StateInfo Animator::Current(int layer) const {
  const AnimatorController::State* state = HasLayer(layer) ? layers_[layer].state : nullptr;
  return state ? StateInfo{state->name, state->length, layers_[layer].seconds / state->length} : StateInfo{};
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (HasLayer(layer)) layers_[layer].weight = weight;
}

void Animator::Advance(float seconds) {
  for (int index = 0; index < LayerCount(); ++index) {
    Playing& playing = layers_[index];
    if (!playing.state) continue;
    playing.seconds += seconds * speed;
    // A state with a successor is left after one pass, even if it loops. The time beyond its end
    // is dropped: at 1.02 of 1 second, the next state starts at 0, not at 0.02.
    if (playing.state->next >= 0 && playing.seconds >= playing.state->length &&
        playing.askedInFrame != Time::Frame()) {
      playing.state = &controller_->Layers()[index].states[playing.state->next];
      playing.seconds = 0;
    }
  }
  Show();
}

void Animator::Show() {
  // A track may wake a component that swaps the controller, or hide this very object.
  const Ref<AnimatorController> showing = controller_;
  for (int index = 0; index < LayerCount() && IsRunning(); ++index) {
    const Playing& playing = layers_[index];
    if (playing.state && (index == 0 || playing.weight > 0)) Show(*playing.state, playing.seconds);
  }
}

void Animator::Show(const AnimatorController::State& state, float seconds) {
  // A time of 2.5 in a state of 1 second becomes 0.5 when it loops and 1 when it does not; a
  // negative time shows the start. The division in fmod relies on the positive length that the
  // controller's reader ensures.
  seconds = std::max(0.f, state.loop ? std::fmod(seconds, state.length) : std::min(seconds, state.length));
  if (!state.frames.empty()) {
    // Looked up at the first state with frames and then kept, so an animator that only has curves
    // never asks its object for one.
    if (!holder_) holder_ = &Owner().Get<SpriteHolder>();
    // At the very end the product reaches the number of frames: 12 frames at 24 a second last 0.5
    // seconds, and 0.5 * 24 is 12, while the last index is 11.
    const float last = static_cast<float>(state.frames.size() - 1);
    holder_->SetSprite(
        state.frames[static_cast<std::size_t>(std::min(last, seconds * state.framesPerSecond))]);
  }
  // Applying a curve may switch this object off, in which case the remaining curves are skipped.
  for (std::size_t index = 0; index < state.curves.size() && IsRunning(); ++index) {
    const AnimatorController::Curve& curve = state.curves[index];
    Apply(Owner().Child(curve.path), curve.property, curve.At(seconds));
  }
}

}  // namespace engine
