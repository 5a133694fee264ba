#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>

#include "drive/Autoplay.h"
#include "drive/Driver.h"
#include "engine/io/Json.h"
#include "foundation/records/SongData.h"

namespace drive {

// Plays the game at random, as a restless player would: it taps whatever a finger can reach, presses the lane
// keys and Escape, plays some songs through, sends the game to the background, switches the network and moves
// the date on. Now and then, and at the end, it makes its way back to a menu as a player would, and it stops
// at the first failure that the engine catches, with the actions that led there, so that the seed replays
// them.
class Monkey {
 public:
  // How much game time passes between two walks home.
  static constexpr double kCheckpointSeconds = 150;

  Monkey(Driver& driver, std::uint64_t seed);
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;
  ~Monkey() { StopPlaying(); }

  // Throws at the first fault: a caught failure, a quit, or no way back to a menu.
  void Play(double seconds);
  // What it did: counts of each kind of action and of each handler tapped, and its last actions.
  engine::Json Summary() const;

 private:
  void Act();
  void TapSomething();
  // The first control within reach that calls one of them, if any.
  bool TapOneOf(std::span<const std::string_view> handlers);
  void TapAnywhere();
  void PressLanes();
  void PressEscape();
  void Wait();
  void GoToTheBackground();
  void SwitchNetwork();
  void MoveDateOn();
  // Plays the song as a good player would, so many milliseconds late, until it ends.
  void StartPlaying(double offsetMs);
  void StopPlaying();

  // Walks back to the title or the main screen in a bounded number of a player's actions, or throws.
  void GoHome();
  bool StepHomeward(int step, std::map<std::string, int>& tries);

  // Runs frames for so long, and then looks for faults.
  void Run(double seconds);
  void Check();
  [[noreturn]] void Fail(std::string_view problem) const;

  void Record(std::string_view kind, std::string what);
  double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random_); }
  bool Chance(double odds) { return Uniform(0, 1) < odds; }
  void PressKey(std::string_view name, double seconds);

  Driver& driver_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  double start_ = 0;
  int failures_ = 0;
  bool offline_ = false;
  // The song under way, and the player that plays it through, for some songs.
  SongRef song_;
  std::optional<Autoplay> player_;
  int checkpoints_ = 0;
  std::map<std::string, int> counts_;
  std::map<std::string, int> handlers_;
  std::deque<std::string> last_;
};

// Whether the player is on the title or the main screen and could tap its buttons.
bool IsAtAMenu();

}  // namespace drive
