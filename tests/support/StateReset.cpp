#include "support/StateReset.h"

#include <gtest/gtest.h>

#include <vector>

namespace test {
namespace {

// Puts the program's statics back before each test begins, ahead of its fixture.
class StateReset : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    for (void (*reset)() : resets) reset();
  }

  std::vector<void (*)()> resets;
};

}  // namespace

bool ResetBeforeEachTest(void (*reset)()) {
  // Made on first use, because the resets are added while the program's statics are being made; googletest
  // owns it once it is appended.
  static StateReset* const listener = [] {
    auto* made = new StateReset;
    testing::UnitTest::GetInstance()->listeners().Append(made);
    return made;
  }();
  listener->resets.push_back(reset);
  return true;
}

}  // namespace test
