/*
 * Checks that Color::FromHex reads six digits as an opaque colour, takes the last two of eight as
 * alpha, and gives no colour for other text, such as a sign or a space among the digits.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ReadsSixOrEightHexDigitsAndNothingElse) {
  EXPECT_EQ(Color::FromHex("#FF00ff"), (Color{1, 0, 1, 1}));
  EXPECT_EQ(Color::FromHex("#00FF0000"), (Color{0, 1, 0, 0}));
  for (const char* bad : {"", "FF00FF0", "#F0F", "#GG0000", "#-10000", "#00000 "}) {
    EXPECT_FALSE(Color::FromHex(bad)) << bad;
  }
}

}  // namespace
}  // namespace engine
