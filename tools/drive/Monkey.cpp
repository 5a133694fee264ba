#include "drive/Monkey.h"

#include <algorithm>

#include "drive/Autoplay.h"
#include "drive/Reach.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/io/http/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/HitTest.h"
#include "foundation/records/GameManager.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"

namespace drive {
namespace {

using namespace engine;

// Taps that leave the game: a player who quits is not stuck, but the run would end.
constexpr std::array<std::string_view, 3> kQuitting{"ProtocolPanel::onClose", "RatePanel::NoNowClick",
                                                    "RatePanel::Exit"};

// What a player taps to get out of wherever they are, most useful first: close, back, OK and skip (the day's
// first reward box closes only by its claim), leaving a song, and pausing one.
constexpr std::array<std::string_view, 28> kWayBack{"SampleAdCard::Close",
                                                    "SampleAdCard::Skip",
                                                    "SampleAdCard::Consent",
                                                    "AdsPanel::CloseBtn",
                                                    "AdsPanel::GiveUpBtn",
                                                    "ProtocolPanel::AcceptTouch",
                                                    "GuideADSPanel::OnNextClick",
                                                    "GuideADSPanel::onTouchUp",
                                                    "TutorialPanel::OnclickPanel",
                                                    "TalkUIManager::NextTalk",
                                                    "OffNetPanel::OKtbn",
                                                    "RatePanel::CloseClick",
                                                    "CheckInPanel::clossbtn",
                                                    "CoinShopPanel::onClose",
                                                    "MoreGamePanel::onCloseBtn",
                                                    "RewardPanel::onBack",
                                                    "RewardPanel::onClaim",
                                                    "SettingPanel::oncloss",
                                                    "SkinPanel::oncloss",
                                                    "CalibratePanel::onClose",
                                                    "LoadPanel::onBackBtn",
                                                    "GameOverPanelUI::GoToMain",
                                                    "RevivePanel::ClossPevivePanel",
                                                    "PausePanel::ClossPevivePanel",
                                                    "GameDataUI::PauseGameBtn",
                                                    "GameDataUI::Skip",
                                                    "AdsPanel::SkipBtn",
                                                    "AdsPanel::ContinueBtn"};

// Apart from the driver's own `autoplay`.
constexpr const char* kPlayerHook = "monkey's autoplay";
// How long a checkpoint waits for a song to end.
constexpr double kLongestSongSeconds = 300;
// What a player who plays a song through taps besides the lanes: the story's lines, the first run's guide and
// the tutorial's hints.
constexpr std::array<std::string_view, 4> kPlayingOn{"TalkUIManager::NextTalk", "GuideADSPanel::OnNextClick",
                                                     "GuideADSPanel::onTouchUp",
                                                     "TutorialPanel::OnclickPanel"};
// A walk home that takes more than this is stuck.
constexpr int kMostStepsHome = 40;
// How long a step home waits for the screen to settle, and a step that finds nothing to do waits.
constexpr double kSettleSeconds = 3;
constexpr double kIdleSeconds = 5;
// How many times a walk home taps one handler before it tries something else.
constexpr int kMostTries = 3;
constexpr std::size_t kKeptActions = 25;
constexpr std::array<std::string_view, 4> kLaneKeys{"Left", "Down", "Up", "Right"};

bool Quits(const Reachable& control) {
  return std::ranges::any_of(kQuitting, [&](std::string_view handler) { return control.Calls(handler); });
}

std::string Describe(const Reachable& control) {
  std::string calls;
  for (const Signal::Listener* listener : control.listeners) {
    if (!calls.empty()) calls += ",";
    calls += listener->handler.empty() ? "(code)" : listener->handler;
    if (!listener->argument.empty()) calls += "(" + listener->argument + ")";
  }
  return calls + " at " + PathOf(*control.object);
}

std::string FirstHandler(const Reachable& control) {
  for (const Signal::Listener* listener : control.listeners) {
    if (!listener->handler.empty()) return listener->handler;
  }
  return "(code)";
}

// The panel on top, apart from the toasts that pass over any of them.
const UIBase* TopPanel() {
  const Object* canvas = Object::FindActive("UICanvas");
  if (!canvas) return nullptr;
  const UIBase* top = nullptr;
  for (const Object* child : canvas->Children()) {
    const auto* panel = child->Find<UIBase>();
    if (panel && child->IsActive() && panel->PanelType != UIType::TIP) top = panel;
  }
  return top;
}

}  // namespace

bool IsAtAMenu() {
  const UIBase* top = TopPanel();
  if (!top || (top->PanelType != UIType::MENU && top->PanelType != UIType::MAIN)) return false;
  if (World::Current().IsInBackground() || UIManager::Instance().IsActive(UIType::LOAD)) return false;
  const std::string prefix = top->PanelType == UIType::MENU ? "MenuPanel::" : "MainPanel::";
  return std::ranges::any_of(ControlsWithinReach(), [&](const Reachable& control) {
    return std::ranges::any_of(control.listeners, [&](const Signal::Listener* listener) {
      return listener->handler.starts_with(prefix);
    });
  });
}

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), seed_(seed), random_(seed) {}

void Monkey::Play(double seconds) {
  if (Time::Frame() == 0) driver_.RunFrame();
  start_ = driver_.Clock().Seconds();
  failures_ = World::Current().Failures();
  double checkpoint = start_ + kCheckpointSeconds;
  const double end = start_ + seconds;
  while (driver_.Clock().Seconds() < end) {
    Act();
    // A song is let run to its end, within reason, so that its end is played too.
    const double now = driver_.Clock().Seconds();
    const bool waits = GameManager::IsPlay && now < checkpoint + kLongestSongSeconds;
    if (now >= checkpoint && now < end && !waits) {
      StopPlaying();
      GoHome();
      checkpoint = driver_.Clock().Seconds() + kCheckpointSeconds;
    }
  }
  StopPlaying();
  GoHome();
  // Whatever comes next finds the device as it was.
  if (offline_) SwitchNetwork();
  Check();
}

Json Monkey::Summary() const {
  Json::Object counts, handlers;
  for (const auto& [kind, count] : counts_) counts.emplace_back(kind, count);
  for (const auto& [handler, count] : handlers_) handlers.emplace_back(handler, count);
  Json::Array last(last_.begin(), last_.end());
  return Json::Object{{"seed", static_cast<std::int64_t>(seed_)},
                      {"seconds", driver_.Clock().Seconds() - start_},
                      {"checkpoints", checkpoints_},
                      {"actions", std::move(counts)},
                      {"taps", std::move(handlers)},
                      {"last", std::move(last)}};
}

void Monkey::Act() {
  // In a song the keys matter most, and the song needs time to get anywhere. Some songs it plays through,
  // touching nothing else, as most players do.
  const bool playing = GameManager::IsPlay;
  if (!playing) {
    song_ = nullptr;
    StopPlaying();
  } else if (CurrentChart() != song_) {
    song_ = CurrentChart();
    if (Chance(0.4)) StartPlaying(Uniform(-40, 60));
  }
  if (playing && player_) {
    if (!Chance(0.2) || !TapOneOf(kPlayingOn)) Run(Uniform(0.2, 3));
    return;
  }
  const double roll = Uniform(0, 1);
  if (roll < (playing ? 0.15 : 0.5)) {
    TapSomething();
  } else if (roll < (playing ? 0.18 : 0.56)) {
    TapAnywhere();
  } else if (roll < (playing ? 0.6 : 0.7)) {
    PressLanes();
  } else if (roll < (playing ? 0.64 : 0.78)) {
    PressEscape();
  } else if (roll < 0.95) {
    Wait();
  } else if (roll < 0.97) {
    GoToTheBackground();
  } else if (roll < 0.99) {
    SwitchNetwork();
  } else {
    MoveDateOn();
  }
  Run(Uniform(0, 0.3));
}

void Monkey::StartPlaying(double offsetMs) {
  Record("play", fmt::format("{:.0f} ms late", offsetMs));
  player_.emplace(offsetMs);
  driver_.BeforeEachFrame(kPlayerHook, [this] { player_->BeforeFrame(); });
}

void Monkey::StopPlaying() {
  if (!player_) return;
  driver_.BeforeEachFrame(kPlayerHook, nullptr);
  player_->LetGo();
  player_.reset();
}

void Monkey::TapSomething() {
  std::vector<Reachable> controls = ControlsWithinReach();
  std::erase_if(controls, Quits);
  if (controls.empty()) return Wait();
  const Reachable& control =
      controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random_)];
  ++handlers_[FirstHandler(control)];
  Record("tap", Describe(control));
  driver_.Tap(control.pixel);
  Check();
}

bool Monkey::TapOneOf(std::span<const std::string_view> handlers) {
  for (const Reachable& control : ControlsWithinReach()) {
    if (std::ranges::none_of(handlers, [&](std::string_view handler) { return control.Calls(handler); }))
      continue;
    ++handlers_[FirstHandler(control)];
    Record("tap", Describe(control));
    driver_.Tap(control.pixel);
    Check();
    return true;
  }
  return false;
}

void Monkey::TapAnywhere() {
  const Vec2 size = Service<Screen>().size;
  const Vec2 pixel(Uniform(0, size.x), Uniform(0, size.y));
  // A finger that lands on a quitting button stays off it.
  if (const Object* target = PressTargetAt(pixel)) {
    for (const Reachable& control : ControlsWithinReach()) {
      if (control.object == target && Quits(control)) return;
    }
  }
  Record("finger", fmt::format("{:.0f},{:.0f} from the top left", pixel.x, size.y - pixel.y));
  driver_.Tap(pixel);
  Check();
}

void Monkey::PressLanes() {
  const int presses = std::uniform_int_distribution(1, 12)(random_);
  Record("lanes", fmt::format("{} presses", presses));
  for (int press = 0; press < presses; ++press) {
    PressKey(kLaneKeys[std::uniform_int_distribution(0, 3)(random_)],
             Chance(0.2) ? Uniform(0.2, 1.5) : Uniform(0, 0.15));
    Run(Uniform(0, 0.4));
  }
}

void Monkey::PressEscape() {
  Record("escape", "");
  PressKey("Escape", Uniform(0, 0.1));
}

void Monkey::Wait() {
  const double seconds = Chance(0.2) ? Uniform(5, 40) : Uniform(0.2, 3);
  Record("wait", fmt::format("{:.1f} s", seconds));
  Run(seconds);
}

void Monkey::GoToTheBackground() {
  const double seconds = Chance(0.2) ? Uniform(10, 120) : Uniform(0.2, 5);
  Record("background", fmt::format("{:.1f} s", seconds));
  World::Current().SetBackground(true);
  Run(seconds / 2);
  // A phone in a pocket loses its network, or finds it, and its clock goes on.
  if (Chance(0.3)) SwitchNetwork();
  if (Chance(0.2)) MoveDateOn();
  Run(seconds / 2);
  World::Current().SetBackground(false);
  Check();
}

void Monkey::SwitchNetwork() {
  offline_ = !offline_;
  Record("net", offline_ ? "off" : "on");
  Http::SetOffline(offline_);
}

void Monkey::MoveDateOn() {
  const double hours = Chance(0.5) ? Uniform(1, 24) : Uniform(24, 24 * 8);
  Record("date", fmt::format("{:.1f} h on", hours));
  driver_.Clock().SetDate(driver_.Clock().Date() + std::chrono::round<Clock::Instant::duration>(
                                                       std::chrono::duration<double>(hours * 3600)));
}

void Monkey::GoHome() {
  ++checkpoints_;
  Record("checkpoint", "");
  std::map<std::string, int> tries;
  for (int step = 0; step < kMostStepsHome; ++step) {
    if (IsAtAMenu()) return Check();
    if (!StepHomeward(step, tries)) Run(kIdleSeconds);
    for (double waited = 0; waited < kSettleSeconds && !IsAtAMenu(); waited += 0.1) Run(0.1);
  }
  if (IsAtAMenu()) return Check();
  Fail(fmt::format("no menu within {} steps home", kMostStepsHome));
}

bool Monkey::StepHomeward(int step, std::map<std::string, int>& tries) {
  if (World::Current().IsInBackground()) {
    Record("home", "foreground");
    World::Current().SetBackground(false);
    return true;
  }
  const std::vector<Reachable> controls = ControlsWithinReach();
  for (std::string_view handler : kWayBack) {
    const auto control =
        std::ranges::find_if(controls, [&](const Reachable& each) { return each.Calls(handler); });
    if (control == controls.end() || tries[std::string(handler)]++ >= kMostTries) continue;
    Record("home", "tap " + Describe(*control));
    driver_.Tap(control->pixel);
    Check();
    return true;
  }
  // With nothing to tap, the back key, and then patience.
  if (step % 2 == 1) return false;
  Record("home", "escape");
  PressKey("Escape", 0);
  return true;
}

void Monkey::PressKey(std::string_view name, double seconds) {
  const Key key = *FindKey(name);
  Service<Input>().ReportKey(key, true);
  driver_.RunFrame();
  Run(seconds);
  Service<Input>().ReportKey(key, false);
  driver_.RunFrame();
  Check();
}

// Frame by frame, so that a fault is reported in the frame that brings it.
void Monkey::Run(double seconds) {
  const double end = driver_.Clock().Seconds() + seconds - Time::kTolerance;
  while (driver_.Clock().Seconds() < end) {
    driver_.RunFrame();
    Check();
  }
}

void Monkey::Check() {
  if (driver_.ExitCode()) Fail(fmt::format("the game has quit with code {}", *driver_.ExitCode()));
  if (const int failures = World::Current().Failures(); failures > failures_)
    Fail(fmt::format("the engine caught {} failure{}", failures - failures_,
                     failures - failures_ == 1 ? "" : "s"));
}

void Monkey::Fail(std::string_view problem) const {
  std::string actions;
  for (const std::string& action : last_) actions += "\n  " + action;
  throw Error("{} at {:.2f} s of the monkey's run with seed {}; its last actions:{}", problem,
              driver_.Clock().Seconds() - start_, seed_, actions);
}

void Monkey::Record(std::string_view kind, std::string what) {
  ++counts_[std::string(kind)];
  last_.push_back(fmt::format("{:.2f} {} {}", driver_.Clock().Seconds() - start_, kind, what));
  if (last_.size() > kKeptActions) last_.pop_front();
}

}  // namespace drive
