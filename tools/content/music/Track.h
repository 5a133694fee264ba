#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace content {

// Interleaved stereo samples.
using Track = std::vector<float>;

inline constexpr int kSampleRate = 48000;

inline std::size_t FramesIn(double seconds) { return std::llround(seconds * kSampleRate); }
inline float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

// The root of the mean square where the track is not quiet; 0 for silence.
float LevelOf(std::span<const float> track);
// Brings a track that is not silent to that level.
void SetLevel(Track& track, float decibels);
// Turns both down together wherever either, or their sum, would come near full scale.
void Limit(Track& first, Track& second, bool loop);

// The same samples always give the same bytes.
std::string EncodeOgg(const Track& track);

}  // namespace content
