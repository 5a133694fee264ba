/*
 * Plays one clip through two mixers, one fed by its stream and one by its decoded samples, and
 * compares what they render buffer by buffer. It stops at the first difference and reports where
 * it was.
 */
#include "support/Streamed.h"

#include <algorithm>
#include <vector>

#include "engine/media/sound/Mixer.h"
#include "engine/media/sound/Samples.h"

namespace test {

using namespace engine;

testing::AssertionResult StreamsAsWhole(const Ref<AudioClip>& clip, double from, double seconds) {
  constexpr int kBuffer = 1024;
  Mixer streamed(Mixer::Decoding::Awaited), reference(Mixer::Decoding::Awaited);
  streamed.Start(clip->Stream(from), 1, true);
  reference.Start(clip->Decoded(), from, 1, true);
  streamed.Flush();
  reference.Flush();
  std::vector<float> heard(2 * kBuffer), expected(2 * kBuffer);
  // A part of a buffer counts as a whole one, and zero seconds compare nothing and succeed.
  for (int buffer = 0; buffer < seconds * Samples::kRate / kBuffer; ++buffer) {
    streamed.Render(heard, 0);
    reference.Render(expected, 0);
    // An index into the 2048 floats of this buffer, equal to their number when all of them match.
    if (const auto differs = std::ranges::mismatch(heard, expected).in1 - heard.begin();
        differs < std::ssize(heard))
      return testing::AssertionFailure()
             << "from " << from << " s, buffer " << buffer << " differs at " << differs;
  }
  return testing::AssertionSuccess();
}

}  // namespace test
