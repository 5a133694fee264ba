#pragma once

namespace test {

// Runs `reset` before every test of the program, so that a test starts from the state that the program
// starts with, whatever ran before it. Each floor's state library adds its resets when the program starts;
// they run in the order they were added.
bool ResetBeforeEachTest(void (*reset)());

}  // namespace test
