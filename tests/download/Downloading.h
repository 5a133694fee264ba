#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "services/download/DownloadMgr.h"
#include "support/OnlineWorld.h"
#include "support/TempDir.h"

namespace test {

inline std::string Noise(std::size_t length) {
  std::string bytes(length, '\0');
  std::ranges::generate(bytes, std::minstd_rand(length));
  return bytes;
}

// A queued download, and all that its owner has heard of it.
struct Watched {
  std::shared_ptr<DownloadUnit> unit;
  std::vector<std::pair<int, int>> progress;
  std::vector<std::string> errors;
  int completions = 0;
};

// A downloader, a folder to download into, and a file for the server to offer as "/file".
class Downloading : public testing::Test, public OnlineWorld {
 protected:
  std::shared_ptr<DownloadUnit> Unit(const std::string& name = "file") const {
    auto unit = std::make_shared<DownloadUnit>();
    unit->name = name;
    unit->downUrl = server.Url("/file");
    unit->savePath = folder / name;
    return unit;
  }

  Watched& Start(std::shared_ptr<DownloadUnit> unit) {
    Watched& job = jobs_.emplace_back(Watched{unit});
    downloads->DownloadAsync(unit);
    unit->progressFun.push_back([&job](auto&, int done, int all) { job.progress.emplace_back(done, all); });
    unit->errorFun.push_back([&job](auto&, const std::string& message) { job.errors.push_back(message); });
    unit->completeFun.push_back([&job](auto&) { ++job.completions; });
    return job;
  }

  // Runs frames as the driver does: the clock stands still while a request is under way, and otherwise runs
  // on by a twentieth of a second a frame, so that a wait of minutes costs no real time.
  void UpdateUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("It never happened");
      if (engine::Http::ActiveTransfers() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame(0);
      } else {
        Frame(0.05);
      }
      downloads->Update();
    }
  }
  // Until the frame clock has moved on so far since the test began.
  void UpdateUntilTime(double seconds) {
    UpdateUntil([&] { return engine::Time::RealNow() >= seconds - engine::Time::kTolerance; });
  }
  void UpdateUntilIdle() {
    UpdateUntil([] { return engine::Http::ActiveTransfers() == 0; });
  }
  void UpdateUntilReceived(const Watched& job, int bytes) {
    UpdateUntil([&] { return !job.progress.empty() && job.progress.back().first == bytes; });
  }

  // Checks after every frame, too, that the final file is never anything but whole.
  void ExpectArrives(const Watched& job, const std::string& bytes) {
    const std::filesystem::path& path = job.unit->savePath;
    UpdateUntil([&] {
      if (exists(path)) {
        EXPECT_TRUE(engine::ReadFile(path) == bytes);
      }
      return job.completions > 0;
    });
    EXPECT_TRUE(exists(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".temp"));
  }

  // The Range header of each request so far; empty for none.
  std::vector<std::string> Ranges() const {
    std::vector<std::string> ranges;
    for (ServedRequest& request : server.Requests()) ranges.push_back(request.headers["Range"]);
    return ranges;
  }

  const std::string original = Noise(200'000);
  TempDir folder;
  std::optional<DownloadMgr> downloads{std::in_place};

 private:
  std::deque<Watched> jobs_;
};

}  // namespace test
