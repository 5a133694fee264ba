/*
 * Compares the game's download manager with curl by fetching the same files from an nginx started
 * on the loopback address. The figure is curl's time divided by the game's, so higher is better:
 * 0.20 s against 0.25 s gives 0.8. A small file goes first to set the memory baseline, then the
 * two take turns at the large one and the median ratio counts.
 */
#include <netinet/in.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <thread>

#include "bench/Figure.h"
#include "bench/Program.h"
#include "bench/Scratch.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/scene/Host.h"
#include "platform/desktop/DesktopDevice.h"
#include "services/Engine.h"
#include "services/download/DownloadMgr.h"

namespace bench {
namespace {

using namespace engine;
using Path = std::filesystem::path;

constexpr int kSmallMb = 1;
constexpr int kLargeMb = 256;
constexpr int kMostGrowthMb = 4;
constexpr int kRounds = 7;

// Goes through `fmt::format`, so literal braces are doubled and the single pair takes the port.
// Without a daemon or a master, nginx stays the very process that `Program` started and can stop.
constexpr auto kNginxSettings = R"(daemon off; master_process off; pid nginx.pid;
events {{}}
http {{
  access_log off; sendfile on;
  client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp;
  uwsgi_temp_path temp; scgi_temp_path temp;
  server {{ listen 127.0.0.1:{}; root .; }}
}})";

// Binding to port 0 lets the system choose, and `getsockname` tells what it chose. The probe is
// closed so that nginx can bind the port.
int FreePort() {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* general = reinterpret_cast<sockaddr*>(&address);
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  const bool found = bind(probe, general, size) == 0 && getsockname(probe, general, &size) == 0;
  close(probe);
  if (!found) throw Error("there is no free port");
  return ntohs(address.sin_port);
}

// The generator has its default seed, so each run writes the same bytes. Only one block of 1 MiB
// is held at a time, which keeps the large file out of this process's peak memory.
void WriteNoise(const Path& path, int megabytes) {
  std::mt19937_64 random;
  std::ofstream file(path, std::ios::binary);
  std::vector<std::uint64_t> block((1 << 20) / sizeof(std::uint64_t));
  for (int i = 0; i < megabytes; ++i) {
    std::ranges::generate(block, std::ref(random));
    file.write(reinterpret_cast<const char*>(block.data()), 1 << 20);
  }
  if (!file.flush()) throw Error("cannot write {}", path.string());
}

// Linux gives `ru_maxrss` in KiB. It is a high-water mark that never falls.
double PeakMemoryMb() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// It tries again while the server is still starting.
void FetchWithCurl(const std::string& url, const Path& path) {
  Program({"curl", "-qsf", "--noproxy", "*", "--retry", "5", "--retry-connrefused", "-o", path, url})
      .Finish();
}

// The manager is driven from this loop, as frames would drive it, until the unit is marked
// `isDelete`. The error callback only stores its message, and the throw happens here, outside
// `Update`.
void FetchAsTheGameDoes(const std::string& url, const Path& path) {
  const auto unit = std::make_shared<DownloadUnit>();
  unit->downUrl = url;
  unit->savePath = path;
  std::string failure;
  unit->errorFun.push_back([&failure](auto&, const std::string& message) { failure = message; });
  DownloadMgr::Instance().DownloadAsync(unit);
  while (!unit->isDelete) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    DownloadMgr::Instance().Update();
    if (!failure.empty()) throw Error("the download failed: {}", failure);
  }
}

// Also fails when a copy differs, or when the large file took more memory than the small one.
double DownloadVsCurl() {
  const Scratch scratch;
  const Path& folder = scratch.Path();
  const int port = FreePort();
  ReplaceFile(folder / "nginx.conf", fmt::format(kNginxSettings, port));
  const Program nginx({"/usr/sbin/nginx", "-p", folder, "-c", "nginx.conf", "-e", "stderr"});
  WriteNoise(folder / "small", kSmallMb);
  WriteNoise(folder / "large", kLargeMb);

  SystemClock clock;
  Host host;
  const platform::Settings settings;
  World world(clock, host, 1);
  world.Provide<platform::Device>(std::make_shared<platform::DesktopDevice>(settings));
  world.Provide(std::make_shared<DownloadMgr>());

  const auto time = [&](auto fetch, const std::string& name) {
    const double start = clock.Seconds();
    fetch(fmt::format("http://127.0.0.1:{}/{}", port, name), folder / "copy");
    const double seconds = clock.Seconds() - start;
    // Comparing and removing come after the clock is read, so neither counts.
    Program({"cmp", folder / name, folder / "copy"}).Finish();
    std::filesystem::remove(folder / "copy");
    return seconds;
  };
  // Curl must come first, since its retries wait for nginx to be up.
  time(FetchWithCurl, "small");
  time(FetchAsTheGameDoes, "small");
  // Has to be read before any large download, because the peak cannot be lowered afterwards.
  const double smallPeak = PeakMemoryMb();

  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) {
    const double reference = time(FetchWithCurl, "large");
    ratios.push_back(reference / time(FetchAsTheGameDoes, "large"));
  }
  if (const double growth = PeakMemoryMb() - smallPeak; growth > kMostGrowthMb) {
    throw Error("downloading {} MB took {:.1f} MB more memory than {} MB", kLargeMb, growth, kSmallMb);
  }
  std::ranges::sort(ratios);
  return ratios[kRounds / 2];
}

const Figure kFigure("download_vs_curl", DownloadVsCurl);

}  // namespace
}  // namespace bench
