#pragma once

#include <memory>

#include "engine/media/video/VideoClip.h"
#include "engine/motion/Tween.h"
#include "foundation/events/Events.h"
#include "stage/BGManager.h"

class Actor;

inline constexpr Color kGrey{0.7f, 0.7f, 0.7f, 0.7f};

// One run of a chart event: its two values, and the stage that it acts on. Copy it into later steps.
//
//   cue.Mask().Tint(kGrey, 0.3f).Then([cue] { cue.Mask().Tint(kBlack, 0.8f); });
//
// Asking for something that the stage lacks throws, which ends the event with a line in the log.
class Cue {
 public:
  Cue(BGManager& manager, std::string name, std::string value1, std::string value2);

  const std::string& Value1() const { return values_->first; }
  const std::string& Value2() const { return values_->second; }
  float Number1() const;
  float Number2() const;
  int Song() const { return manager_->songData.Id(); }
  BGManager& Manager() const { return *manager_; }

  // A child of the stage, by name or path.
  Actor Child(std::string_view path) const;
  bool Has(std::string_view path) const;
  Actor Stage() const;
  Actor Player() const;
  Actor Opponent() const;
  Actor SecondOpponent() const;
  Actor Companion() const;
  Actor Background() const;
  Actor StageCanvas() const;
  Actor Word() const;
  Actor Word2() const;
  Actor Mask() const;
  Actor Mask1() const;
  Actor Mask2() const;
  Actor Mask3() const;
  Actor Mask4() const;
  Actor Mask5() const;
  // "BGCamera", which is no part of the stage.
  Actor StageCamera() const;

  void Post(GameSceneEvent event) const;
  void Post(GameSceneEvent event, float value) const;
  // Runs the step so many seconds later, unless the song is failed or left first. 0 is the next frame.
  RoutineId After(float seconds, Action step) const;
  // Runs a step now; a failure is logged with the event's name.
  void Run(const Action& step) const;

  // Requests that keep a pose machine from replacing what the event plays, or send it back to its idle.
  void HoldOpponent() const;
  void HoldSecondOpponent() const;
  void RestOpponent() const;
  void RestPlayer() const;
  // The opponent's icon on the health bar.
  void HeadIcon(std::string_view name) const;
  // One of the stage's own videos.
  const Ref<VideoClip>& StageClip(int clip) const;
  // Plays one on its "Quad". The screen is set up before the clip is looked for, so it stays up without one.
  void PlayStageVideo(int clip) const;

 private:
  struct Values {
    std::string name;
    std::string first;
    std::string second;
  };

  Actor Fixed(const Handle<Object>& object, std::string_view name) const;

  Handle<BGManager> manager_;
  std::shared_ptr<const Values> values_;
};

// An animation that an event has started.
class Motion {
 public:
  Motion(Cue cue, Tween tween) : cue_(std::move(cue)), tween_(tween) {}

  const Motion& Eased(Ease ease) const;
  const Motion& Loops(int count, Loop loop = Loop::Restart) const;
  void Then(Action step) const;

 private:
  Cue cue_;
  Tween tween_;
};

// An object of the stage, with all that events do to one. A duration of 0 applies at once.
class Actor {
 public:
  Actor(Cue cue, Object& object) : cue_(std::move(cue)), object_(object) {}

  Object* operator->() const { return &*object_; }
  template <class T>
  T& Get() const {
    return object_->Get<T>();
  }
  Actor Child(std::string_view path) const { return {cue_, object_->Child(path)}; }

  void Show(bool shown = true) const { object_->SetActive(shown); }
  void Hide() const { Show(false); }

  // Of its sprite.
  Motion Tint(Color to, float seconds) const;
  Motion Fade(float to, float seconds) const;
  // To `color`, and from there to clear.
  void Flash(Color color, float secondsIn, float secondsOut) const;
  void SetSprite(const Ref<Sprite>& sprite) const;
  void SetOrder(int order) const;
  // A built-in one; the empty name is the default.
  void SetMaterial(std::string_view resource) const;
  // Of its canvas group.
  Motion FadeGroup(float to, float seconds) const;

  Motion Move(Vec3 to, float seconds) const { return {cue_, tween::Move(*object_, to, seconds)}; }
  Motion MoveX(float to, float seconds) const { return {cue_, tween::MoveX(*object_, to, seconds)}; }
  Motion MoveY(float to, float seconds) const { return {cue_, tween::MoveY(*object_, to, seconds)}; }
  Motion MoveLocal(Vec3 to, float seconds) const { return {cue_, tween::MoveLocal(*object_, to, seconds)}; }
  Motion MoveLocalX(float to, float seconds) const {
    return {cue_, tween::MoveLocalX(*object_, to, seconds)};
  }
  Motion MoveLocalY(float to, float seconds) const {
    return {cue_, tween::MoveLocalY(*object_, to, seconds)};
  }
  Motion Scale(Vec3 to, float seconds) const { return {cue_, tween::Scale(*object_, to, seconds)}; }
  Motion Scale(float to, float seconds) const { return Scale(Vec3(to), seconds); }
  Motion ScaleX(float to, float seconds) const { return {cue_, tween::ScaleX(*object_, to, seconds)}; }
  Motion ScaleY(float to, float seconds) const { return {cue_, tween::ScaleY(*object_, to, seconds)}; }
  Motion Rotate(Vec3 to, float seconds) const { return {cue_, tween::Rotate(*object_, to, seconds)}; }

  // From its beginning; or going on, if it is playing already.
  void StartState(std::string_view state) const;
  // Any layer that has it, or the one given; a state that is playing goes on.
  void SwitchState(std::string_view state) const;
  void SwitchState(std::string_view state, int layer) const;
  void SetSpeed(float speed) const;
  // Takes a controller from the player's, the opponent's or the companion's table.
  void SwapToPlayer(std::string_view name) const;
  void SwapToOpponent(std::string_view name) const;
  void SwapToCompanion(std::string_view name) const;

 private:
  Cue cue_;
  Handle<Object> object_;
};
