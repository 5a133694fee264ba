/*
 * Runs the game inside this process through the driver, with commands passed as text in string
 * streams. The constructor starts the song and its autoplay, then `Measure` runs frames one by one
 * and records what each took, from a hook at the frame's start until its draw list is built.
 */
#include "bench/PlayedSong.h"

#include <ctime>
#include <sstream>

#include "app/SettingsTable.h"
#include "bench/Allocations.h"
#include "drive/Commands.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "foundation/records/GameManager.h"

namespace bench {
namespace {

// Time of this thread alone, so work on other threads is not counted.
double ProcessorSeconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

platform::Settings SettingsFor(const std::filesystem::path& resources, const std::filesystem::path& data) {
  platform::Settings settings = app::DefaultSettings();
  settings.resources = resources;
  settings.dataDir = data;
  settings.size = {720, 1280};
  return settings;
}

}  // namespace

PlayedSong::PlayedSong(const std::filesystem::path& resources, int song)
    : driver_(SettingsFor(resources, data_.Path()), {}) {
  Do(fmt::format("song {}", song));
  Do("autoplay 0");
}

Json PlayedSong::Do(const std::string& command) {
  std::istringstream in(command);
  std::ostringstream out;
  drive::Serve(driver_, in, out);
  const Json answer = Json::Parse(out.str(), command);
  if (!answer["ok"].Bool()) throw Error("{}: {}", command, answer["error"].String());
  return answer;
}

std::vector<FrameCost> PlayedSong::Measure(double seconds) {
  double startedAt = 0;
  std::uint64_t allocated = 0;
  // Hooks run in the order of their names, so this leaves the autoplay's work out.
  driver_.BeforeEachFrame("stopwatch", [&] {
    allocated = Allocations();
    startedAt = ProcessorSeconds();
  });

  std::vector<FrameCost> frames;
  // The driver has drawn nothing so far, whereas a player has had the fonts loaded since before the
  // countdown.
  DrawList list;
  BuildFrame(list);
  // Ends at the time asked for or as soon as play stops, whichever is first.
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && GameManager::IsPlay;) {
    driver_.RunFrame();
    BuildFrame(list);
    // The count is read before `frames` can grow, and the hook takes a new start before the next
    // frame, so the growth is not charged to any frame.
    frames.push_back({ProcessorSeconds() - startedAt, static_cast<double>(Allocations() - allocated),
                      static_cast<double>(list.Batches().size())});
  }
  // The hook refers to locals of this call, so it must be gone before they are.
  driver_.BeforeEachFrame("stopwatch", nullptr);

  const Json status = Do("status");
  if (status["perfect"] == 0 || status["miss"] != 0 || status["errors"] != 0)
    throw Error("the song went wrong: {}", status.Dump());
  return frames;
}

}  // namespace bench
