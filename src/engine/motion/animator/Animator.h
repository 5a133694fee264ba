#pragma once

#include <optional>

#include "engine/motion/AnimationStep.h"
#include "engine/motion/animator/AnimatorController.h"

namespace engine {

class SpriteHolder;

// Plays a controller's states on its object and those below it. Layers with weight are applied from the
// lowest up, so the highest shows. A state or layer that the controller lacks is ignored.
class Animator : public Component, public Animated {
 public:
  struct StateInfo {
    std::string_view name;
    float length = 0;
    // 1 at the end of the first pass, and counting on.
    float normalizedTime = 0;
  };

  static constexpr int kAnyLayer = -1;

  static void Describe(Schema<Animator>& schema);

  const Ref<AnimatorController>& Controller() const { return controller_; }
  // Another one than before starts in its default states.
  void SetController(const Ref<AnimatorController>& controller);

  // A state that is already playing goes on, unless a start is given, and stays at its end for as long as it
  // is asked for in every frame.
  void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedStart = {});
  void Jump(float normalizedTime, int layer = 0);
  bool HasState(std::string_view state, int layer = 0) const;
  StateInfo Current(int layer = 0) const;

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // The first layer always counts; the others start without weight.
  void SetLayerWeight(int layer, float weight);

  float speed = 1;

 private:
  struct Playing {
    const AnimatorController::State* state = nullptr;
    float seconds = 0;
    float weight = 0;
    std::uint64_t askedInFrame = 0;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;

  bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
  void Restart();
  void Show();
  void Show(const AnimatorController::State& state, float seconds);

  Ref<AnimatorController> controller_;
  std::vector<Playing> layers_;
  SpriteHolder* holder_ = nullptr;
  std::vector<std::string> reportedMissing_;
};

}  // namespace engine
