#include <algorithm>
#include <cmath>

#include "drive/Commands.h"

namespace drive {
namespace {

using engine::Json;

// To a hundredth, which is finer than any clock's wake-up.
double Milliseconds(double seconds) { return std::round(seconds * 100'000) / 100; }

// The frame below which that share of them lies.
Json Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return nullptr;
  return Milliseconds(sorted[std::lround(share * static_cast<double>(sorted.size() - 1))]);
}

void TakeFrames(Driver& driver, Arguments&, Json& answer) {
  const Driver::Frames frames = driver.TakeFrames();
  Json::Array lengths;
  for (const double seconds : frames.seconds) lengths.emplace_back(Milliseconds(seconds));
  std::vector<double> sorted = frames.seconds;
  std::ranges::sort(sorted);
  answer.Set("frames", sorted.size());
  answer.Set("median", Percentile(sorted, 0.5));
  answer.Set("p99", Percentile(sorted, 0.99));
  answer.Set("worst", Percentile(sorted, 1));
  answer.Set("drawCalls", frames.mostDrawCalls);
  answer.Set("lengths", std::move(lengths));
}

const Commands kCommands{{"frames", "", TakeFrames}};

}  // namespace
}  // namespace drive
