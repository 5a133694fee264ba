#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Label;
class Object;
class RectTransform;
template <class T>
class Schema;
}  // namespace engine

namespace platform {

// What the ad behind a card wants of it. The ad's side may change it on any thread; the card follows in its
// next frame.
struct CardWish {
  std::atomic<bool> visible = true;
  std::atomic<bool> gone = false;
};

// A desktop sample ad on the screen, marked as one: a full-screen card with a countdown and a close or skip
// button, a banner, a native card or the consent form. It tells its ad what the player did.
class SampleAdCard : public engine::Component {
 public:
  enum class Outcome {
    Watched,  // The countdown ran out.
    Closed,
    Skipped,  // Closed before the countdown ran out.
    Consented,
    Refused,
  };

  static void Describe(engine::Schema<SampleAdCard>& schema);

  void Close() { End(Outcome::Closed); }
  void Skip() { End(Outcome::Skipped); }
  void Consent() { End(Outcome::Consented); }
  void Refuse() { End(Outcome::Refused); }

  // Its height in units of the 720-wide screen, for a card that is anchored along the bottom.
  void SetHeight(float height);
  float Height() const;
  float SecondsLeft() const { return left_; }

  // Called on the main thread. Every outcome but Watched also takes the card away.
  std::function<void(Outcome)> onOutcome;
  std::shared_ptr<CardWish> wish = std::make_shared<CardWish>();

 private:
  void Start() override;
  void Update() override;

  void Follow();
  void ShowCountdown();
  void CountedDown();
  void End(Outcome outcome);
  void Report(Outcome outcome);

  // Full-screen cards: how long the countdown runs; 0 shows the close button at once.
  float seconds = 0;
  // A rewarded card closes once it has been watched; others then offer their close button.
  bool closesWhenWatched = false;
  // "{}" stands for the whole seconds left.
  std::string countdownText = "{}";
  engine::Handle<engine::Label> countdown;
  engine::Handle<engine::Object> timer;
  engine::Handle<engine::Object> closeButton;
  engine::Handle<engine::Object> skipButton;
  engine::Handle<engine::CanvasGroup> group;

  float left_ = 0;
  bool counting_ = false;
  bool ended_ = false;
};

}  // namespace platform
