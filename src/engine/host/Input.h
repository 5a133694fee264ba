#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/System.h"

namespace engine {

enum class Key : int {};
// By SDL's name for it, such as "Left", "D" or "Escape".
std::optional<Key> FindKey(std::string_view name);
inline constexpr Key kBackKey{27};

// A finger on the screen, or the mouse while its button is down.
struct Pointer {
  enum class State { Pressed, Held, Released };

  int id = 0;
  State state = State::Pressed;
  // Released because the application lost it, not because the player let go.
  bool cancelled = false;
  Vec2 position{0};  // Screen pixels from the bottom left.
  Vec2 delta{0};     // Since the last frame.
};

// What the player does in this frame. The host reports at any time; a report shows from the next input
// step on, a release at least one frame after its press.
class Input : public System {
 public:
  void ReportPointerDown(int id, Vec2 position);
  void ReportPointerMove(int id, Vec2 position);
  void ReportPointerUp(int id, Vec2 position);
  void ReportWheel(Vec2 position, float notchesUp);
  void ReportKey(Key key, bool down);

  std::span<const Pointer> Pointers() const { return pointers_; }
  float Wheel() const { return wheel_; }
  Vec2 WheelPosition() const { return wheelPosition_; }

  bool WentDown(Key key) const;
  bool IsHeld(Key key) const;

  // Without it, only the first pointer counts.
  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }

  void Run(Phase phase) override;
  // Whatever is down is let go, which shows in the first frame after the return.
  void OnBackground(bool inBackground) override;

 private:
  struct PointerReport {
    enum class Kind { Down, Move, Up, Cancel };

    int id;
    Kind kind;
    Vec2 position;
  };
  struct KeyReport {
    Key id;
    bool down;
  };
  struct KeyState {
    Key id;
    Pointer::State state;
  };

  // False when the report has to wait for the next frame.
  bool Apply(const PointerReport& report);
  bool Apply(const KeyReport& report);
  template <class Report>
  void ApplyInOrder(std::vector<Report>& reports);
  std::optional<Pointer::State> StateOf(Key key) const;

  std::vector<PointerReport> pointerReports_;
  std::vector<KeyReport> keyReports_;
  std::vector<Pointer> pointers_;
  std::vector<KeyState> keys_;
  float reportedWheel_ = 0;
  float wheel_ = 0;
  Vec2 wheelPosition_{0};
  bool multiTouch_ = true;
  bool inBackground_ = false;
};

}  // namespace engine
