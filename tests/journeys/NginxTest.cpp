/*
 * Runs a real nginx on the shipped configuration, lets the game download and play a song from it,
 * then compares the downloaded bundles with the served files.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/io/Files.h"
#include "server/ContentServer.h"
#include "support/Drive.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) { return engine::ReadFile(file, 64 << 20); }

TEST(Nginx, ServesASongWithTheShippedConfiguration) {
  // A server that ends at once finds a free port.
  const std::string address = server::ContentServer({}).Address();
  std::string configuration = Contents(test::SourcePath("tools/server/nginx.conf"));
  // Everything after the last slash of the address, host and port, replaces the first 8080. If the
  // configuration has no 8080, replace throws and the test fails.
  configuration.replace(configuration.find("8080"), 4, address.substr(address.rfind('/') + 1));

  const test::TempDir prefix;
  fs::create_directory_symlink(test::ProgramPath("server"), prefix / "server");
  // As one process it keeps this user's rights, and leaves no worker behind.
  test::Process nginx({"/usr/sbin/nginx", "-e", "stderr", "-p", prefix.Path(), "-c",
                       prefix.Write("nginx.conf", configuration), "-g", "master_process off;"});
  // It writes this file once it listens.
  for (int tries = 0; !fs::exists(prefix / "nginx.pid"); ++tries) {
    ASSERT_LT(tries, 3000) << nginx.Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  test::Drive game({.flags = {"--server", address, "--content", prefix / "nothing"}});
  game.Do("song 1088");
  game.Do("autoplay 0");
  game.Do("step 20");
  const engine::Json status = game.Do("status");
  EXPECT_GT(status["perfect"].Int(), 0);
  EXPECT_EQ(status["errors"], 0) << game.Log();
  EXPECT_THAT(game.Log(), testing::HasSubstr("url: " + address));

  int bundles = 0;
  for (const fs::path& bundle : fs::directory_iterator(game.DataDir() / "abBundle2")) {
    // Comparing inside EXPECT_TRUE keeps the bytes of whole bundles out of a failure message,
    // which names the file instead.
    EXPECT_TRUE(Contents(bundle) == Contents(prefix / "server/ZUB/ZUB5" / bundle.filename())) << bundle;
    ++bundles;
  }
  // Without this count an empty folder would pass, as the loop would compare nothing.
  EXPECT_EQ(bundles, 2);
}

}  // namespace
