/*
 * Emits particles into a list of fixed capacity, moves and ages them in every step, and draws each
 * as a tinted sprite. Begin emits the burst and turns on the steady emission that Advance carries
 * out; stopping ends only the latter. Positions and velocities are in the owner's space, so
 * particles under way follow the object when it moves, turns or scales.
 */
#include "engine/motion/particles/ParticleSystem.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

float Pick(Vec2 range) { return random::Between(range.x, range.y); }

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Inherit<Drawable>();
  schema.Field("sprite", &ParticleSystem::sprite);
  schema.Field("material", &ParticleSystem::material);
  schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
  schema.Field("burst", &ParticleSystem::burst);
  schema.Field("rate", &ParticleSystem::rate);
  schema.Field("life", &ParticleSystem::life);
  schema.Field("speed", &ParticleSystem::speed);
  schema.Field("direction", &ParticleSystem::direction);
  schema.Field("spin", &ParticleSystem::spin);
  schema.Field("size", &ParticleSystem::size);
  schema.Field("area", &ParticleSystem::area);
  schema.Field("gravity", &ParticleSystem::gravity);
  schema.Field("endSize", &ParticleSystem::endSize);
  schema.Field("color", &ParticleSystem::color);
  schema.Field("endColor", &ParticleSystem::endColor);
}

// Skips systems that are not running, so playing a hidden effect does nothing and is not made up
// for when it is shown.
template <class Visit>
void ParticleSystem::ForAll(const Visit& visit) {
  Owner().ForEach([&](const Object& object) {
    if (auto* system = object.Find<ParticleSystem>(); system && system->IsRunning()) visit(*system);
  });
}

void ParticleSystem::Play() {
  ForAll([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForAll([](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Clear() {
  ForAll([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Awake() {
  // Emit never goes beyond this capacity, so the list does not reallocate while the effect runs.
  particles_.reserve(kCapacity);
  Service<AnimationStep>().Add(*this);
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::Begin() {
  playing_ = true;
  // Playing again while already playing adds another burst to the particles under way.
  Emit(burst);
}

void ParticleSystem::Emit(int count) {
  // Once the list is full, the rest of the count is dropped, not postponed.
  for (; count > 0 && particles_.size() < kCapacity; --count) {
    const float angle = glm::radians(Pick(direction));
    // The start is spread evenly around the owner's origin: an area 4 wide gives x from -2 to 2.
    // The life is kept above zero because Draw divides by it.
    particles_.push_back({area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                          Vec2(std::cos(angle), std::sin(angle)) * Pick(speed), Pick(spin), Pick(size),
                          std::max(Pick(life), 0.001f)});
  }
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles_) {
    // The velocity changes first, so the new speed already counts for this step's movement.
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  // Removing comes before emitting, so the places of ended particles can be filled in the same
  // step. New ones are not moved or aged until the next step.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!playing_) return;
  // Carries fractions from step to step: at a rate of 30 and steps of 1/60 second, 0.5 is owed
  // each time and every second step emits one. The limit means that a very long step owes no more
  // than the list can hold, which also keeps the conversion to int in range.
  owed_ = std::min(owed_ + std::max(rate, 0.f) * seconds, float{kCapacity});
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
}

void ParticleSystem::Draw(DrawList& list) {
  if (!sprite) return;
  const GroupLook look = LookAbove(Owner());
  const Paint paint = look.Over({sprite->texture.get(), material.get()});
  for (const Particle& particle : particles_) {
    // Stays below 1, since Advance has removed whatever reached its life.
    const float share = particle.age / particle.life;
    const auto blend = [share](float from, float to) { return from + (to - from) * share; };
    // The last factor acts first: the sprite is scaled, then turned about its own centre, then
    // moved to its position and into the world.
    Mat4 place = glm::translate(Owner().ToWorld(), Vec3(particle.position, 0));
    place = glm::rotate(place, glm::radians(particle.spin * particle.age), Vec3(0, 0, 1));
    // endSize is relative: a particle of size 2 with an endSize of 0.5 is drawn at 1.5 halfway
    // through its life.
    place = glm::scale(place, Vec3(particle.size * blend(1, endSize)));
    list.Add(paint, place, sprite->Area(), sprite->uv,
             Color{blend(color.r, endColor.r), blend(color.g, endColor.g), blend(color.b, endColor.b),
                   blend(color.a, endColor.a)} *
                 look.color);
  }
}

}  // namespace engine
