#include <algorithm>
#include <cmath>

#include "bench/DriverProcess.h"
#include "bench/Figure.h"
#include "bench/Scratch.h"
#include "engine/core/Error.h"
#include "foundation/records/GameConfig.h"

namespace bench {
namespace {

using engine::Error;
using engine::Json;

constexpr int kFps = 120;
// Not built in, so that it is downloaded from the content server.
constexpr int kDownloadedSong = 1088;
constexpr int kFlicks = 10;
constexpr double kSecondsPerFlick = 1;
constexpr double kLongestSong = 300;

// What a stretch of the session took, frame by frame, in milliseconds.
struct Stretch {
  std::vector<double> lengths;
  int drawCalls = 0;

  void Add(const Stretch& other) {
    lengths.insert(lengths.end(), other.lengths.begin(), other.lengths.end());
    drawCalls = std::max(drawCalls, other.drawCalls);
  }
  double Percentile(double share) const {
    if (lengths.empty()) throw Error("a stretch of the session ran no frames");
    std::vector<double> sorted = lengths;
    std::ranges::sort(sorted);
    return sorted[std::lround(share * static_cast<double>(sorted.size() - 1))];
  }
  double Ratio(double share) const { return Percentile(share) / Percentile(0.5); }
};

struct Session {
  double peakMb = 0;
  double launchMs = 0;
  Stretch whole, song, flicking, menus;
};

Stretch TakeFrames(DriverProcess& game) {
  const Json answer = game.Do("frames");
  Stretch stretch{.drawCalls = static_cast<int>(answer["drawCalls"].Int())};
  for (const Json& length : answer["lengths"].Items()) stretch.lengths.push_back(length.Number());
  return stretch;
}

// Up and down the list, a pair of flicks each way so that it travels. Answers whether a promotion row showed.
bool FlickTheList(DriverProcess& game, double width, double height) {
  bool promoted = false;
  for (int flick = 0; flick < kFlicks; ++flick) {
    const bool up = flick % 4 < 2;
    const double from = height * (up ? 0.78 : 0.45), to = height * (up ? 0.45 : 0.78);
    constexpr int kMoves = 6;
    constexpr double kMoveSeconds = 1.0 / 60;
    game.Do(fmt::format("pointer 0 down {} {}", width / 2, from));
    for (int move = 1; move <= kMoves; ++move) {
      game.Do(fmt::format("pointer 0 move {} {}", width / 2, from + (to - from) * move / kMoves));
      game.Do(fmt::format("step {}", kMoveSeconds));
    }
    game.Do(fmt::format("pointer 0 up {} {}", width / 2, to));
    game.Do(fmt::format("step {}", kSecondsPerFlick - kMoves * kMoveSeconds));
    const std::string list = game.Do("tree UICanvas/MainPanel/bg/home/Views/FreeModel/Songs").Dump();
    promoted = promoted || list.find(R"("name":"Promo")") != std::string::npos;
  }
  return promoted;
}

// What a player does first: the title, the free-play list flicked, a downloaded song played to its end, and
// back to the list, drawn and with sound.
Session PlaySession(int width, int height) {
  const Scratch folder;
  DriverProcess game({"--draw", "--fps", std::to_string(kFps), "--size", fmt::format("{}x{}", width, height),
                      "--data-dir", (folder.Path() / "data").string()},
                     folder.Path() / "log");
  // Past the questions of a first start, which a player answers once.
  for (const char* key : {"isAcceptProctol", "isRate", "GuideADSPanel", "OnlineDay"}) {
    game.Do(fmt::format("pref {} 1", key));
  }
  Session session;
  for (const char* command :
       {"until UICanvas/MenuPanel", "step 2", "press MenuPanel::IntoFree", "until UICanvas/MainPanel",
        "step 1", "press CheckInPanel::clossbtn", "step 1"}) {
    game.Do(command);
  }
  Stretch title = TakeFrames(game);
  // The first frame starts the game up before anything is shown, which is a launch rather than a stall.
  session.launchMs = title.lengths.at(0);
  title.lengths.erase(title.lengths.begin());

  if (!FlickTheList(game, width, height)) throw Error("the free-play list showed no promotion row");
  session.flicking = TakeFrames(game);

  // The song's countdown is the last of what its start runs.
  game.Do(fmt::format("song {}", kDownloadedSong));
  Stretch loading = TakeFrames(game);
  const auto countdown = static_cast<std::ptrdiff_t>(GameConfig::ReadyTime * kFps);
  if (std::ssize(loading.lengths) < countdown) throw Error("the song started without a countdown");
  session.song.lengths.assign(loading.lengths.end() - countdown, loading.lengths.end());
  game.Do("autoplay 0");
  // The loading screen that leads back comes in the frame after the song's last.
  game.Do(fmt::format("until UICanvas/LoadPanel {}", kLongestSong));
  const Json played = game.Do("status");
  if (played["perfect"] == 0 || played["miss"] != 0) throw Error("the song went wrong: {}", played.Dump());
  Stretch playing = TakeFrames(game);
  Stretch leaving{.lengths = {playing.lengths.back()}};
  playing.lengths.pop_back();
  session.song.Add(playing);
  game.Do("autoplay off");
  game.Do("until UICanvas/MainPanel");
  leaving.Add(TakeFrames(game));
  game.Do("step 2");
  Stretch list = TakeFrames(game);

  if (const Json status = game.Do("status"); status["errors"] != 0)
    throw Error("the engine caught failures: {}", status.Dump());
  session.peakMb = game.PeakMegabytes();
  game.Finish();

  for (const Stretch* stretch : std::initializer_list<const Stretch*>{&title, &session.flicking, &list})
    session.menus.Add(*stretch);
  for (const Stretch* stretch :
       std::initializer_list<const Stretch*>{&title, &session.flicking, &loading, &playing, &leaving, &list})
    session.whole.Add(*stretch);
  fmt::print(
      stderr,
      "zub5-bench: the session at {}x{}: {:.0f} MB at most; a launch of {:.0f} ms, then {} frames, median "
      "{:.2f} ms, worst {:.1f} ms; the song's worst {:.1f} ms; flicking 99th percentile {:.1f} ms; {} draw "
      "calls in menus\n",
      width, height, session.peakMb, session.launchMs, session.whole.lengths.size(),
      session.whole.Percentile(0.5), session.whole.Percentile(1), session.song.Percentile(1),
      session.flicking.Percentile(0.99), session.menus.drawCalls);
  return session;
}

// The stalls and the draw calls are those of the usual screen.
std::vector<double> GameFigures() {
  const Session usual = PlaySession(720, 1280);
  const Session tall = PlaySession(1080, 2400);
  return {usual.peakMb,
          tall.peakMb,
          usual.whole.Ratio(1),
          usual.song.Ratio(1),
          usual.flicking.Ratio(0.99),
          static_cast<double>(usual.menus.drawCalls)};
}

const Figure kFigures({"game_memory_mb", "game_memory_tall_mb", "frame_stall_ratio", "song_stall_ratio",
                       "scroll_stall_ratio", "menu_draw_calls"},
                      GameFigures);

}  // namespace
}  // namespace bench
