#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// What an animation changes, apart from its timing. Tracks live in recycled memory.
class Track {
 public:
  virtual ~Track() = default;

  // Reads the start value, and answers the length of the way.
  virtual float Begin() = 0;
  // Shows the value at a share of the way, which an overshooting ease takes beyond 0 and 1.
  virtual void Apply(float share) = 0;

  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);
};

// The value at a share of the way, exact at both ends.
float Blend(float from, float to, float share);
int Blend(int from, int to, float share);
Vec2 Blend(Vec2 from, Vec2 to, float share);
Vec3 Blend(Vec3 from, Vec3 to, float share);
Color Blend(Color from, Color to, float share);

float Distance(float from, float to);
float Distance(Vec2 from, Vec2 to);
float Distance(Vec3 from, Vec3 to);
float Distance(Color from, Color to);
inline float Distance(int from, int to) { return Distance(static_cast<float>(from), static_cast<float>(to)); }

// Takes a value from what `get` answers at the beginning to a goal.
template <class T, class Get, class Set>
class ValueTrack final : public Track {
 public:
  ValueTrack(Get get, Set set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  float Begin() override {
    from_ = get_();
    return Distance(from_, to_);
  }
  void Apply(float share) override { set_(Blend(from_, to_, share)); }

 private:
  Get get_;
  Set set_;
  T from_{};
  T to_;
};

}  // namespace engine
