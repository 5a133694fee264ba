/*
 * Feeds text commands to a driver that runs the game frame by frame, and checks the JSON replies
 * together with the frame counter. The counter shows how long a command really ran, such as
 * whether a wait ended in the right frame or a refused command ran none. The last two tests cover
 * word splitting and argument checks without a driver.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/Commands.h"
#include "drive/Words.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/io/http/Http.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct DriverTest : testing::Test {
  // Each command is answered with one line of JSON. The driver lives as long as the test, so
  // frames add up over several calls.
  std::string Say(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    drive::Serve(driver, in, out);
    return out.str();
  }

  // Declared before the driver, which uses its path, so that it is destroyed after it.
  test::TempDir data;
  drive::Driver driver{{.dataDir = data.Path(), .resources = test::FixturePath("harbour")}, {.fps = 50}};
};

TEST_F(DriverTest, WaitingEndsInTheFrameThatBringsTheChange) {
  Say("step 1");
  EXPECT_EQ(Time::Frame(), 50u);
  // The hook sees the count before the frame runs, so at 59 it removes the sail at the start of
  // the 60th frame, and the wait must end with that one. The blank line and the comment in the
  // script get no reply.
  driver.BeforeEachFrame("sink", [&] {
    if (Time::Frame() == 59) driver.Get("Boat/Top Sail").Destroy();
  });
  EXPECT_EQ(Say("\n# comment\ngone 'Boat/Top Sail'"), "{\"ok\":true}\n");
  EXPECT_EQ(Time::Frame(), 60u);
}

// A longer wait would keep the driver from answering for good.
TEST_F(DriverTest, WaitsLastFromNoTimeToADay) {
  for (const std::string value : {"-1", "-inf", "nan", "inf", "86401", "1e308", "soon"}) {
    const std::string refused =
        R"({"ok":false,"error":"SECONDS must be a number from 0 to 86400, not \")" + value + R"(\""})" + "\n";
    // "until Boat" would succeed at once with a valid number, so its refusal shows that the number
    // is checked before the condition.
    for (const std::string command : {"step ", "until Boat ", "gone Boat ", "until Wreck ", "monkey "}) {
      EXPECT_EQ(Say(command + value), refused) << command << value;
    }
  }
  EXPECT_EQ(Time::Frame(), 0u);
  // The two waits of a day return at once because their conditions already hold.
  for (const std::string command : {"step 0", "until Boat 86400", "gone Wreck 86400", "step 0.1"}) {
    EXPECT_EQ(Say(command), "{\"ok\":true}\n") << command;
  }
}

TEST_F(DriverTest, CommandsFailOnceTheGameHasQuit) {
  driver.BeforeEachFrame("quit", [] { World::Current().Quit(3); });
  EXPECT_EQ(Say("step 1\nstatus"),
            "{\"ok\":true}\n{\"ok\":false,\"error\":\"the game has quit with code 3\"}\n");
  EXPECT_EQ(Time::Frame(), 1u);
}

TEST_F(DriverTest, FramesBringTransfersToTheirEnd) {
  const auto transfer = Service<Http>().Send({.url = "http://127.0.0.1:1/"});
  ASSERT_EQ(Http::ActiveTransfers(), 1);
  EXPECT_NO_THROW(driver.RunUntil([] { return Http::ActiveTransfers() == 0; }, 20, "under way"));
}

TEST_F(DriverTest, APathCanNameOneOfSiblingsThatShareAName) {
  Object& list = Object::Create("List");
  // Builds three active rows with one child each; the next line adds a fourth, inactive one.
  // Without an index every "Row" is searched, so "second" is found in Row[1], counting from 0.
  for (const char* label : {"first", "second", "third"}) Object::Create(label, &Object::Create("Row", &list));
  Object::Create("Row", &list).SetActive(false);
  EXPECT_EQ(driver.Find("List/Row/second"), driver.Find("List/Row[1]/second"));
  EXPECT_NE(driver.Find("List/Row[2]/third"), nullptr);
  EXPECT_EQ(driver.Find("List/Row[0]/second"), nullptr) << "only the sibling named is searched";
  EXPECT_EQ(driver.Find("List/Row[3]"), nullptr) << "an inactive sibling is not counted";
  EXPECT_THROW(driver.Find("List/Row[x]"), Error);
}

TEST(Words, AreSplitAsByAShell) {
  // A backslash joins "a b", stays literal in single quotes, and in double quotes escapes the
  // quote but not the n. Two quotes make an empty word, and # starts a comment only at the
  // beginning of a word.
  EXPECT_THAT(drive::SplitWords(R"( a\ b '"c\' "d\"\n"e '' f#g # h)"),
              ElementsAre("a b", R"("c\)", R"(d"\ne)", "", "f#g"));
}

TEST(Arguments, AChoiceTakesOnlyItsWords) {
  // NAME accepts a free word, while "down|up" accepts only one of the two listed.
  EXPECT_NO_THROW(drive::Arguments("key", "NAME down|up", {"A", "up"}));
  EXPECT_ANY_THROW(drive::Arguments("key", "NAME down|up", {"A", "left"}));
}

}  // namespace
