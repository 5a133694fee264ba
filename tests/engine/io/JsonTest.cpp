/*
 * Checks where the parser places values and errors, what it refuses, and how values are built,
 * dumped and compared. A place is written as name:line:column, counted from 1, with the name that
 * was given to Parse, and errors about a value begin with it.
 */
#include "engine/io/Json.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "support/Paths.h"

namespace engine {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, KnowsWhereEachValueBegins) {
  const Json json = Json::Parse(
      "\xEF\xBB\xBF// a [note]\n{\"a\": [1,-2.5\n, /* 3\n */ \"x\"],\n \"b\": {\"c\":true}}", "f");
  EXPECT_EQ(json.Place(), "f:2:1");
  EXPECT_EQ(json["a"].Place(), "f:2:7");
  EXPECT_EQ(json["a"][1].Place(), "f:2:10");
  EXPECT_EQ(json["a"][2].Place(), "f:4:5");
  EXPECT_THAT([&] { json["b"]["c"].Int(); },
              ThrowsMessage<Error>("f:5:12: expected a number, found true or false"));
  // A missing key is reported at the object that lacks it, and an unknown key at its value. Both
  // are the brace at 5:7 here.
  EXPECT_THAT([&] { json["b"]["d"]; }, ThrowsMessage<Error>("f:5:7: \"d\" is missing"));
  EXPECT_THAT([&] { json.AllowOnly({"a"}); }, ThrowsMessage<Error>("f:5:7: unknown key \"b\""));
}

TEST(Json, RefusesBadTextAndNamesThePlace) {
  // Nesting may go 128 deep, so the 129th bracket is the place reported. A text over the size
  // limit gets no line or column.
  const std::pair<std::string, std::string> cases[] = {{"", "f:1:1: "},
                                                       {"[1,\n ]", "f:2:2: "},
                                                       {"{} x", "f:1:4: "},
                                                       {"/* open", "f:1:"},
                                                       {"[1e999]", "f:1:"},
                                                       {std::string(100'000, '['), "f:1:129: nested deeper"},
                                                       {std::string(Json::kMaxBytes + 1, ' '), "f: larger"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Json::Parse(text, "f"); }, ThrowsMessage<Error>(StartsWith(message)));
  }
}

// Found by fuzzing: the parser ends a line comment at a NUL, and the place of the value after it was looked
// for past the end of the text.
TEST(Json, ALineCommentEndedByANulIsReadWithinTheText) {
  // The length of 6 keeps the NUL and the two characters after it in the string.
  EXPECT_EQ(Json::Parse(std::string("//x\0 7", 6), "f").Int(), 7);
  for (const char* fixture : {"fuzz/json-comment-ended-by-nul", "fuzz/json-comment-ended-by-nul-2"}) {
    try {
      // A value or an Error will do; another kind of exception fails the test.
      Json::Parse(ReadFile(test::FixturePath(fixture)), "f");
    } catch (const Error&) {
    }
  }
}

TEST(Json, TheLastOfDuplicateKeysWinsInSmallAndLargeObjects) {
  for (const int count : {1, 1000}) {
    std::string text = R"({"a":1,"a":2)";
    for (int i = 0; i < count; ++i) text += fmt::format(",\"k{}\":{}", i, i);
    const Json json = Json::Parse(text + R"(,"a":3,"z":4})", "f");
    // The repeated key counts once, so the members are the numbered keys plus "a" and "z". It
    // keeps its first position but takes its last value, 3.
    ASSERT_EQ(json.Members().size(), count + 2);
    EXPECT_EQ(json.Members().front(), Json::Member("a", 3));
    EXPECT_EQ(json.Members().back(), Json::Member("z", 4));
  }
}

TEST(Json, AnIntMustBeWholeAndFit) {
  EXPECT_EQ(Json::Parse("2.0", "f").Int(), 2);
  // The second is one above the largest 32-bit int, and the third is the largest unsigned 64-bit
  // number, which a plain cast would turn into -1.
  for (const char* text : {"2.5", "2147483648", "18446744073709551615", "\"2\""}) {
    EXPECT_THROW(Json::Parse(text, "f").Int(), Error) << text;
  }
}

TEST(Json, DumpsInOrderAndComparesByValue) {
  Json json;
  // Setting "z" again changes its value in place, so it stays ahead of "a" in the dump.
  json.Set("z", 0).Set("a", Json().Push(1).Push(nullptr)).Set("z", 0.1f);
  EXPECT_EQ(json.Dump(), R"({"z":0.1,"a":[1,null]})");
  // The order of keys does not matter to a comparison, and 1.0 equals 1.
  EXPECT_EQ(json, Json::Parse(R"({"a":[1.0,null],"z":0.1})", "f"));
  EXPECT_NE(json, Json::Parse(R"({"a":[2,null],"z":0.1})", "f"));
  EXPECT_EQ(Json("\xFF").Dump(), "\"\uFFFD\"");
}

}  // namespace
}  // namespace engine
