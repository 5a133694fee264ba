/*
 * Plays drive::Monkey with a fixed seed in a world without menus and checks the text of the Error
 * that ends the run. FaultOf turns that Error into a string, so a test stages one fault and
 * matches parts of the report.
 */
#include <gmock/gmock.h>

#include "drive/Monkey.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

// A world with no menu in it, so that each fault the monkey looks for can be staged.
struct MonkeyTest : testing::Test {
  std::string FaultOf(double seconds) {
    try {
      drive::Monkey(driver, 9).Play(seconds);
    } catch (const Error& fault) {
      return fault.what();
    }
    return "no fault";
  }

  test::TempDir data;
  drive::Driver driver{{.dataDir = data.Path(), .resources = test::FixturePath("harbour")}, {.fps = 50}};
};

TEST_F(MonkeyTest, AWorldWithNoWayToAMenuIsStuck) {
  EXPECT_THAT(FaultOf(5), AllOf(HasSubstr("no menu within 40 steps home"), HasSubstr("with seed 9"),
                                HasSubstr("checkpoint"), HasSubstr("home escape")));
}

TEST_F(MonkeyTest, ACaughtFailureEndsTheRunAtOnce) {
  driver.BeforeEachFrame("fail", [] {
    // At 50 frames a second, frame 100 falls at 2.00 s, the time the message must give, long
    // before the 60 s asked for.
    if (Time::Frame() == 100) World::Current().CountFailure();
  });
  EXPECT_THAT(FaultOf(60),
              AllOf(HasSubstr("the engine caught 1 failure at 2.00 s"), HasSubstr("with seed 9")));
}

}  // namespace
