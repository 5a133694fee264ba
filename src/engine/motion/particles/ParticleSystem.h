#pragma once

#include <vector>

#include "engine/motion/AnimationStep.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Throws out short-lived sprites in its object's x-y plane. A Vec2 setting is a range to pick from.
class ParticleSystem : public Drawable, public Animated {
 public:
  static constexpr std::size_t kCapacity = 128;

  static void Describe(Schema<ParticleSystem>& schema);

  // All three reach the systems below it too. After Stop, those under way live out their lives.
  void Play();
  void Stop();
  void Clear();
  int Count() const { return static_cast<int>(particles_.size()); }

  Ref<Sprite> sprite;
  Ref<Material> material;
  bool playOnEnable = false;
  int burst = 0;   // At every Play.
  float rate = 0;  // A second, from Play to Stop.
  Vec2 life{1};
  Vec2 speed{1};
  Vec2 direction{0, 360};
  Vec2 spin{0};
  Vec2 size{1};
  Vec2 area{0};  // The width and height that they start in.
  Vec2 gravity{0};
  float endSize = 1;  // As a share of the size.
  Color color;
  Color endColor = kWhite.WithAlpha(0);

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float spin;
    float size;
    float life;
    float age = 0;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;
  void Draw(DrawList& list) override;

  template <class Visit>
  void ForAll(const Visit& visit);
  void Begin();
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float owed_ = 0;
};

}  // namespace engine
