/*
 * Checks that a folder has one FolderLock at a time and that the lock ends with its holder, even
 * one that is killed.
 */
#include "engine/io/FolderLock.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/core/Error.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(FolderLock, RefusesASecondHolderUntilTheFirstIsGone) {
  test::TempDir dir;
  {
    FolderLock first(dir / "data");
    EXPECT_THAT([&] { FolderLock second(dir / "data"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Another copy")));
  }
  const auto dieHoldingIt = [&] {
    FolderLock lock(dir / "data");
    // SIGKILL runs no destructors, so the lock must not depend on one to be released.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(dieHoldingIt(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_NO_THROW(FolderLock{dir / "data"});
}

}  // namespace
}  // namespace engine
