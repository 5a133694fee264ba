/*
 * Runs ReadCommandLine on lists of flags and on settings files in a temporary folder, and checks
 * which source wins and how mistakes are named. Read puts a program name in front of the flags and
 * unwraps the result, so a mistake reaches the test as an exception.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

#include "support/TempDir.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

platform::Settings Read(std::vector<const char*> flags) {
  // The list is a copy, so the caller's first element is still its flag when the message is
  // compared.
  flags.insert(flags.begin(), "zub5");
  return app::ReadCommandLine(static_cast<int>(flags.size()), flags.data(), "").value();
}

TEST(CommandLine, FlagsWinOverTheFileAndTheFileOverDefaults) {
  setenv("XDG_DATA_HOME", "/data", 1);
  test::TempDir dir;
  const auto file = dir.Write("s.json", R"({"size": "10x20", "content": "songs", "server": "http://a"})");
  // The size flag wins, 30x40 over 10x20, although --settings comes after it. The content path is
  // taken from the folder of the settings file.
  const auto settings = Read({"--size", "30x40", "--developer", "--settings", file.c_str()});
  EXPECT_EQ(settings.size, (platform::ScreenSize{30, 40}));
  EXPECT_TRUE(settings.developer);
  EXPECT_EQ(settings.server, "http://a");
  EXPECT_EQ(settings.content, dir / "songs");
  EXPECT_EQ(settings.dataDir, "/data/zub5");
}

TEST(CommandLine, AMistakeInTheFileNamesItsPlace) {
  setenv("XDG_DATA_HOME", "/data", 1);
  test::TempDir dir;
  for (std::string line :
       {R"("sise": "1x1")", R"("size": "0x5")", R"("developer": 1)", R"("content": "")", "?"}) {
    const auto file = dir.Write("s.json", "{\n" + line + "}");
    EXPECT_THAT(
        [&] {
          Read({"--settings", file.c_str()});
        },
        ThrowsMessage<std::exception>(HasSubstr("s.json:2:")))
        << line;
  }
}

TEST(CommandLine, ABadFlagIsNamed) {
  const std::vector<const char*> cases[] = {
      {"--size", "wide"}, {"--size"}, {"--server", "ftp://a"}, {"--settings", "/no/file"}, {"--loud"}};
  for (const auto& flags : cases) {
    EXPECT_THAT([&] { Read(flags); }, ThrowsMessage<std::exception>(HasSubstr(flags[0])));
  }
}

}  // namespace
