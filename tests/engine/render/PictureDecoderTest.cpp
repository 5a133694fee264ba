/*
 * Gives the decoder one picture, waits for its result, and then looks through the process's
 * threads in /proc for one that is nicer than the caller.
 */
#include "engine/render/PictureDecoder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace engine;

// The niceness of each of the process's threads.
std::vector<int> Nicenesses() {
  std::vector<int> found;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    // The name may itself hold brackets, so only the last bracket on the line is sure to end it.
    std::getline(stat, line);
    // The fields after the name, which is in brackets: the niceness is the 17th of them.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int at = 0; at < 17; ++at) fields >> field;
    found.push_back(std::stoi(field));
  }
  return found;
}

TEST(PictureDecoder, DecodesBelowThePriorityOfTheThreadThatDraws) {
  // Read before the decoder exists, so that the check below can tell whether making it changed the
  // caller's own priority.
  const int own = getpriority(PRIO_PROCESS, 0);
  PictureDecoder decoder;
  decoder.Add({.ticket = 1, .pixels = Picture(4, 4), .size = {2, 2}, .mipmaps = 1});
  ASSERT_TRUE(decoder.WaitForOne());
  const std::vector<PictureDecoder::Done> done = decoder.Take();
  ASSERT_EQ(done.size(), 1u);
  // The 2 x 2 picture asked for and the one mipmap below it.
  EXPECT_EQ(done[0].levels.size(), 2u);

  const std::vector<int> nicenesses = Nicenesses();
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), own);
  EXPECT_TRUE(std::ranges::any_of(nicenesses, [&](int niceness) { return niceness > own; }))
      << "no thread yields to the caller";
}

}  // namespace
