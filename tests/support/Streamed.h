#pragma once

#include <gtest/gtest.h>

#include "engine/io/Asset.h"
#include "engine/media/sound/AudioClip.h"

namespace test {

// Whether a stream of the clip from `from` sounds, to the sample and for so many seconds, as the clip decoded
// whole sounds from there, both looping.
testing::AssertionResult StreamsAsWhole(const engine::Ref<engine::AudioClip>& clip, double from,
                                        double seconds);

}  // namespace test
