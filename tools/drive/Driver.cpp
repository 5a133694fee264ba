/*
 * Steps the game one frame at a time on a virtual clock, and finds objects in its scene by path.
 * Tap and RunAtMost advance the game only through RunFrame, and Run and RunUntil go through
 * RunAtMost, so hooks, clock and frame records work alike for all of them. Once the game has an
 * exit code, RunFrame does nothing and the waits end early.
 */
#include "drive/Driver.h"

#include <charconv>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/io/http/Http.h"

namespace drive {
namespace {

using engine::Error;
using engine::Object;

// Apart from the ids that a script is likely to give to `pointer`.
constexpr int kFinger = 1'000'000;

// Takes off one suffix at a time until the names match, so "Note(Clone)(Clone)" answers to "Note"
// and to "Note(Clone)" as well.
bool AnswersTo(std::string_view name, std::string_view wanted) {
  constexpr std::string_view kClone = "(Clone)";
  while (name != wanted && name.ends_with(kClone)) name.remove_suffix(kClone.size());
  return name == wanted;
}

// "Name[2]" is the third active sibling of that name.
struct Step {
  std::string_view name;
  std::optional<std::size_t> index;
};

Step ReadStep(std::string_view step) {
  const std::size_t open = step.find('[');
  if (open == step.npos || !step.ends_with(']')) return {step, std::nullopt};
  std::size_t index = 0;
  const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The digits must fill the brackets: "Name[]" and "Name[2x]" both throw.
  if (error != std::errc{} || end != digits.data() + digits.size())
    throw Error("\"{}\" is not a step of a path", step);
  return {step.substr(0, open), index};
}

// Siblings may share a name, so each is tried until one holds the rest of the path.
Object* FindAmong(std::span<Object* const> objects, std::string_view path) {
  const std::size_t slash = path.find('/');
  const Step step = ReadStep(path.substr(0, slash));
  std::size_t seen = 0;
  for (Object* object : objects) {
    if (!object->IsActive() || !AnswersTo(object->Name(), step.name)) continue;
    // Only active siblings that answer to the name are counted, from 0: for "Name[2]" two are
    // passed over and the third is taken.
    if (step.index && seen++ != *step.index) continue;
    if (slash == path.npos) return object;
    if (Object* found = FindAmong(object->Children(), path.substr(slash + 1))) return found;
    // An index settles on one sibling, so the search does not go on to others when the rest of the
    // path is not under it.
    if (step.index) return nullptr;
  }
  return nullptr;
}

}  // namespace

Driver::Driver(const platform::Settings& settings, Options options)
    : fps_(options.fps),
      seed_(options.seed),
      draws_(options.draw),
      host_({settings.size.width, settings.size.height}, options.draw),
      game_(settings, clock_, host_, options.seed) {
  if (draws_) sound_.emplace(clock_);
}

void Driver::RunFrame() {
  if (ExitCode()) return;
  // A drawn frame keeps the pace anyway.
  if (!draws_ && engine::Http::ActiveTransfers() > 0) pacer_.Wait(fps_);
  clock_.Advance(1.0 / fps_);
  // Hooks run in order of name, after the clock has moved and before the game's frame, so input
  // they report is there for that frame.
  for (const auto& [name, hook] : hooks_) hook();
  // In the game the device's own thread does this.
  if (sound_) sound_->CatchUp();

  using Steady = std::chrono::steady_clock;
  const Steady::time_point start = Steady::now();
  game_.RunFrame();
  // As the game's loop holds itself to its frame rate, losing what a long frame took.
  if (draws_) std::this_thread::sleep_until(start + std::chrono::nanoseconds(std::chrono::seconds(1)) / fps_);
  frames_.seconds.push_back(std::chrono::duration<double>(Steady::now() - start).count());
  frames_.mostDrawCalls = std::max(frames_.mostDrawCalls, host_.DrawCalls());
}

void Driver::Tap(engine::Vec2 pixel) {
  if (engine::World::Current().IsInBackground()) throw Error("the game is in the background");
  engine::Input& input = engine::Service<engine::Input>();
  input.ReportPointerDown(kFinger, pixel);
  RunFrame();
  input.ReportPointerUp(kFinger, pixel);
  RunFrame();
}

void Driver::Run(double seconds) {
  RunAtMost(seconds, [] { return false; });
}

void Driver::RunUntil(const std::function<bool()>& done, double seconds, std::string_view problem) {
  if (RunAtMost(seconds, done)) return;
  if (ExitCode()) throw Error("{}, and the game has quit", problem);
  throw Error("{} after {} s", problem, seconds);
}

bool Driver::RunAtMost(double seconds, const std::function<bool()>& done) {
  // Rounding in the summed frame times could leave the clock a hair short of the end and cost an
  // extra frame. At 120 fps, 0.025 s is to take three frames, not four.
  const double end = clock_.Seconds() + seconds - engine::Time::kTolerance;
  // Asked before the first frame and again after the last, so a condition that already holds runs
  // no frame, and one met just at the end still counts.
  while (!done()) {
    if (ExitCode() || clock_.Seconds() >= end) return false;
    RunFrame();
  }
  return true;
}

void Driver::BeforeEachFrame(const std::string& name, engine::Action hook) {
  // emplace would leave an existing hook in place, so the old one goes first.
  hooks_.erase(name);
  if (hook) hooks_.emplace(name, std::move(hook));
}

Object* Driver::Find(std::string_view path) const {
  return FindAmong(engine::World::Current().Roots(), path);
}

Object& Driver::Get(std::string_view path) const {
  if (Object* object = Find(path)) return *object;
  throw Error("there is no active object \"{}\"", path);
}

}  // namespace drive
