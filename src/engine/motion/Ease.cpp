/*
 * Turns a share of the time into a share of the way. The families from quad to elastic write out
 * just their "in" curve, and Out and InOut derive the other two shapes from it by mirroring, so
 * Evaluate only picks the pairing and pins the ends.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // Goes a tenth beyond the goal.
constexpr float kElasticPeriod = 0.3f;

using Curve = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
// At 0 this is about -0.0005 rather than 0, so it relies on Evaluate to pin the start.
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); }

// Turns the curve half round: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }
// Two half-size copies, the second turned round: Quad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return Quad(time);
    case Ease::OutQuad: return Out(Quad, time);
    case Ease::InOutQuad: return InOut(Quad, time);
    case Ease::InCubic: return Cubic(time);
    case Ease::OutCubic: return Out(Cubic, time);
    case Ease::InOutCubic: return InOut(Cubic, time);
    case Ease::InSine: return Sine(time);
    case Ease::OutSine: return Out(Sine, time);
    case Ease::InOutSine: return InOut(Sine, time);
    case Ease::InBack: return Back(time);
    case Ease::OutBack: return Out(Back, time);
    case Ease::InOutBack: return InOut(Back, time);
    case Ease::InElastic: return Elastic(time);
    case Ease::OutElastic: return Out(Elastic, time);
    case Ease::InOutElastic: return InOut(Elastic, time);
  }
  return time;
}

}  // namespace engine
