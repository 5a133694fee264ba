#include "content/music/Track.h"

#include <algorithm>
#include <numeric>

namespace content {
namespace {

// Leaves room for what encoding adds to a peak.
constexpr float kCeiling = 0.82f;
constexpr double kWindowSeconds = 0.05;
// A window with less than this share of the loudest one's power is quiet.
constexpr double kQuiet = 0.01;
// The most that the limiter's gain changes in a frame: down within 3 ms, and back within 150.
constexpr float kAttack = 1 / (0.003f * kSampleRate);
constexpr float kRelease = 1 / (0.15f * kSampleRate);

// Lowers each gain to at most `step` above the one before it. In a loop the last comes before the first.
template <class Gains>
void Smooth(Gains begin, Gains end, float step, bool loop) {
  float last = 1;
  for (int round = 0; round < (loop ? 2 : 1); ++round) {
    for (Gains gain = begin; gain != end; ++gain) last = *gain = std::min(*gain, last + step);
  }
}

}  // namespace

float LevelOf(std::span<const float> track) {
  const std::size_t window = 2 * FramesIn(kWindowSeconds);
  std::vector<double> powers;
  for (std::size_t start = 0; start < track.size(); start += window) {
    const auto part = track.subspan(start, std::min(window, track.size() - start));
    powers.push_back(std::inner_product(part.begin(), part.end(), part.begin(), 0.0) / window);
  }
  if (powers.empty()) return 0;
  const double least = std::ranges::max(powers) * kQuiet;
  std::erase_if(powers, [&](double power) { return power < least; });
  return static_cast<float>(std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size()));
}

void SetLevel(Track& track, float decibels) {
  const float level = LevelOf(track);
  if (level == 0) return;
  const float gain = GainOf(decibels) / level;
  for (float& sample : track) sample *= gain;
}

void Limit(Track& first, Track& second, bool loop) {
  std::vector<float> gains(first.size() / 2, 1);
  for (std::size_t index = 0; index < first.size(); ++index) {
    const float peak =
        std::max({std::abs(first[index]), std::abs(second[index]), std::abs(first[index] + second[index])});
    if (peak > kCeiling) gains[index / 2] = std::min(gains[index / 2], kCeiling / peak);
  }
  Smooth(gains.rbegin(), gains.rend(), kAttack, loop);
  Smooth(gains.begin(), gains.end(), kRelease, loop);
  for (std::size_t index = 0; index < first.size(); ++index) {
    first[index] *= gains[index / 2];
    second[index] *= gains[index / 2];
  }
}

}  // namespace content
