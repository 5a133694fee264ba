// BGManager's running of the chart's events.
#include <limits>

#include "play/catalogue/JsonSong.h"
#include "play/flow/PlayController.h"
#include "play/flow/SoundManager.h"
#include "stage/events/Show.h"

namespace {

// These songs may keep their events in the chart, with no file of their own.
constexpr int kChartEventsSong = 1152;
constexpr int kFirstModernSong = 1172;
// The tracks resume this long after a revive.
constexpr double kReviveSeconds = 0.5;

}  // namespace

void BGManager::RunEvent() { Schedule(-std::numeric_limits<double>::infinity(), 0); }

void BGManager::RunEventRevive() {
  const double now = SoundManager::Clock();
  Schedule(now, kReviveSeconds - now / 1000);
}

void BGManager::Schedule(double from, double lateness) {
  const int id = songData.Id();
  if (!PlayController::CheckEvent() && id != kChartEventsSong && id < kFirstModernSong) return;
  const auto rows = JsonSong::instance->eventdatadic.find(songData.SongID);
  if (rows == JsonSong::instance->eventdatadic.end()) return;
  // Each call keeps its own copy of the row, so a list read again later cannot reach it.
  for (const SongData& row : rows->second) {
    if (row.startTime <= from) continue;
    After(row.startTime / 1000 + lateness, [this, name = row.assetsName, value1 = row.thingname,
                                            value2 = row.targetname] { StoryEvents(name, value1, value2); });
  }
}

void BGManager::StoryEvents(const std::string& name, const std::string& value1, const std::string& value2) {
  Log::Info("{}", name);
  const auto event = Show::All().find(name);
  if (event == Show::All().end()) return;
  const Cue cue(*this, name, value1, value2);
  cue.Run([&] { event->second(cue); });
}

Color BGManager::HexToColor(std::string_view hex) {
  if (const std::optional<Color> color = Color::FromHex(hex); color && hex.size() == 7) return *color;
  Log::Error("Invalid hex color format. Expected format: #RRGGBB");
  return kWhite;
}
