/*
 * Checks that ReplaceFile and ReadFile work on whole files within a limit, and that their errors
 * name the file concerned.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, ReplacesAFileAndReadsItUpToALimit) {
  const test::TempDir dir;
  // Nothing has made the folders a and b, so ReplaceFile has to. The shorter text that follows
  // must leave no tail of this one.
  ReplaceFile(dir / "a/b/save", "the older text");
  ReplaceFile(dir / "a/b/save", "new");
  EXPECT_EQ(ReadFile(dir / "a/b/save", 3), "new");
  EXPECT_THROW(ReadFile(dir / "a/b/save", 2), Error);
}

TEST(Files, AFailureNamesTheFileAndLeavesNothingBehind) {
  const test::TempDir dir;
  dir.Write("folder/file", "");
  EXPECT_THAT([&] { ReadFile(dir / "missing"); }, ThrowsMessage<Error>(HasSubstr("missing")));
  EXPECT_THAT([&] { ReadFile(dir / "folder"); }, ThrowsMessage<Error>(HasSubstr("folder")));
  EXPECT_THAT([&] { ReplaceFile(dir / "folder", "x"); }, ThrowsMessage<Error>(HasSubstr("folder")));
  // A temporary file left beside the folder by the failed replacement would make this 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace engine
