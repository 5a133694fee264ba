/*
 * Measures what a frame costs in processor time, allocations and draw calls while songs are
 * played. The first three figures replace a built-in song's chart and events with dense generated
 * ones in a scratch copy of the resources, and `DrawCalls` plays the built-in songs as they are.
 * Growth compares the same opening stretch of a short and a very long song, so a ratio near 1
 * means that a frame's cost does not depend on the song's length.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/SettingsTable.h"
#include "bench/Figure.h"
#include "bench/FreshProcess.h"
#include "bench/PlayedSong.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace bench {
namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 120;
constexpr int kBusySeconds = 40;
constexpr int kNotesPerSecond = 20;
constexpr int kSecondsPerBar = 2;
constexpr double kLongestSong = 100;

// Both sides at once, on every lane, with some holds.
Json BusyChart(int seconds) {
  constexpr int kPerBar = kNotesPerSecond * kSecondsPerBar;
  Json sections;
  for (int bar = 0; bar < seconds / kSecondsPerBar; ++bar) {
    Json rows;
    for (int note = bar * kPerBar; note < (bar + 1) * kPerBar; ++note) {
      rows.Push(Json::Array{(note + 1) * 1000 / kNotesPerSecond, note / 2 % 4 + note % 2 * 4,
                            note % 7 == 0 ? 200 : 0});
    }
    sections.Push(Json::Object{{"mustHitSection", bar % 2 == 0}, {"sectionNotes", rows}});
  }
  return Json::Object{
      {"song", Json::Object{{"song", "busy"}, {"speed", 2.5}, {"bpm", 120}, {"notes", sections}}}};
}

Json BusyEvents(int seconds) {
  Json events;
  for (int second = 1; second <= seconds; ++second) {
    events.Push(Json::Array{1000 * second, Json::Array{Json(Json::Array{"Add Camera Zoom", "", ""})}});
  }
  return Json::Object{{"song", Json::Object{{"events", events}}}};
}

// The same first frames of a built-in song, whose chart and events have been replaced by ones `times` as
// long.
std::vector<FrameCost> BusyFrames(int times) {
  const Scratch resources;
  copy(app::DefaultSettings().resources, resources.Path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path song = resources.Path() / "Songs/lanternlight";
  ReplaceFile(song / "lanternlight-hard.json", BusyChart(kBusySeconds * times).Dump());
  ReplaceFile(song / "events.json", BusyEvents(kBusySeconds * times).Dump());

  // Short of the end, so that notes keep coming into view.
  constexpr double kMeasured = kBusySeconds - 3;
  const std::vector<FrameCost> frames = PlayedSong(resources.Path(), 1085).Measure(kMeasured);
  // `Measure` stops when play does, so too few frames would mean averages over another stretch. At
  // 120 frames a second, the 37 seconds asked for must give at least 36, or 4320 frames.
  if (frames.size() * kFrameSeconds < kMeasured - 1) throw Error("the busy song ended early");
  return frames;
}

// Takes its own copy to sort by the chosen member. The rank is rounded: of 4440 frames, a share of
// 0.99 picks index 4395, and a share of 1 the costliest. With no frames, the subtraction wraps
// around and `at` is given no valid index.
double Percentile(std::vector<FrameCost> frames, double FrameCost::*cost, double share) {
  std::ranges::sort(frames, {}, cost);
  return frames.at(std::lround(share * (frames.size() - 1))).*cost;
}

double MeanSeconds(const std::vector<FrameCost>& frames) {
  const auto add = [](double sum, const FrameCost& frame) { return sum + frame.seconds; };
  return std::accumulate(frames.begin(), frames.end(), 0.0, add) / frames.size();
}

double FrameShare() { return Percentile(BusyFrames(1), &FrameCost::seconds, 0.99) / kFrameSeconds; }

double FrameAllocations() { return Percentile(BusyFrames(1), &FrameCost::allocations, 0.5); }

// The best of several turns each.
double FrameGrowth() {
  double usual = INFINITY, longer = INFINITY;
  for (int turn = 0; turn < 5; ++turn) {
    // Each turn has a process of its own, so neither length inherits the other's state.
    usual = std::min(usual, InFreshProcess([] { return MeanSeconds(BusyFrames(1)); }));
    longer = std::min(longer, InFreshProcess([] { return MeanSeconds(BusyFrames(100)); }));
  }
  return longer / usual;
}

double DrawCalls() {
  double most = 0;
  for (const int song : kBuiltInSongs) {
    most =
        std::max(most, InFreshProcess([song] {
                   // A song that ends before `kLongestSong` is measured up to its end.
                   return Percentile(PlayedSong(app::DefaultSettings().resources, song).Measure(kLongestSong),
                                     &FrameCost::drawCalls, 1);
                 }));
  }
  return most;
}

const Figure kFigures[] = {{"frame_share", FrameShare},
                           {"frame_allocations", FrameAllocations},
                           {"frame_growth", FrameGrowth},
                           {"draw_calls", DrawCalls}};

}  // namespace
}  // namespace bench
