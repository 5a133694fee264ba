/*
 * Checks how numbers are written and read as text, and how text is split, replaced and changed in
 * case.
 */
#include "engine/core/Text.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

TEST(Text, WritesNumbers) {
  EXPECT_EQ(PercentText(0.4f, 2), "40.00%");
  EXPECT_EQ(PercentText(0.125, 0), "13%");
  // The value rounds to zero, and the minus sign must not survive as "-0".
  EXPECT_EQ(FixedText(-0.2, 0), "0");
  EXPECT_EQ(FixedText(0.0000126, 6), "0.000013");
  EXPECT_EQ(NumberText(0.1f), "0.1");
  EXPECT_EQ(NumberText(60.0f), "60");
}

TEST(Text, ReadsOnlyWholeTextsAsNumbers) {
  EXPECT_EQ(ParseInt(" +12\r\n"), 12);
  EXPECT_EQ(ParseFloat("-.5e1"), -5);
  // The last of these is one more than a 32-bit int can hold.
  for (const char* text : {"", " ", "1.0", "1x", "+-1", "2147483648"})
    EXPECT_THROW(ParseInt(text), Error) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST(Text, SplitsReplacesAndChangesCase) {
  EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
  // Text that was put in is not searched again, and an empty pattern matches nothing.
  EXPECT_EQ(Replace("aba", "a", "aa"), "aabaa");
  EXPECT_EQ(Replace("aba", "", "x"), "aba");
  // The characters next to the letters in ASCII, and the bytes of É, pass unchanged.
  EXPECT_EQ(ToLower("@AZ[É"), "@az[É");
  EXPECT_EQ(ToUpper("`az{"), "`AZ{");
}

}  // namespace
}  // namespace engine
