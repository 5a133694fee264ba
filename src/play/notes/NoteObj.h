#pragma once

#include <array>

#include "foundation/events/EventManager.h"
#include "foundation/records/NoteData.h"

// A note on the lane field. From the moment it is spawned it runs itself: it is hit and judged when it is the
// player's, plays itself when it is the opponent's, and returns to its pool once it has passed.
class NoteObj : public Component, public NoteData {
 public:
  enum class Shape { Tap, EndOnly, Hold };

  struct Look {
    Ref<Sprite> head;
    Ref<Sprite> body;
    Ref<Sprite> end;
  };

  // The world heights of the body's and the end's sprites.
  static inline float BodySize = 1;
  static inline float EndSize = 0;
  // A miss in each lane, until the player's character has shown it.
  static inline std::array<bool, kLanes> IsMiss{};
  // The opponent's last note was an alternate one.
  static inline bool Is_Alt = false;

  // Gives a hold its shape; `Len` is the body's scale.
  void BodySelf(float Len, float Note_Len);
  void Dress(const Look& look, int sortingOrder);
  void ShowTapMark(const Ref<Sprite>& mark);
  // Makes it invisible for the rest of this use.
  void HideNote();

  // One of the tutorial's taught notes.
  bool IsTaught() const;

  Shape shape = Shape::Tap;
  bool OutPool = false;       // In play.
  bool IsTrigger = false;     // Within the player's reach.
  bool isDestorHead = false;  // Hit, or played.

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  std::array<SpriteRenderer*, 3> Parts() const { return {HeadImg, BodyImg, EndImg}; }
  void Fade(float alpha, float seconds);
  void PlaceBody(float scale);
  // Milliseconds past its time, by the player's calibration.
  double Lateness() const;
  bool HasArrived() const;
  void LeavePlay();

  void RunPlayerNote();
  void StopTutorial();
  void Hit();
  void Judge();
  void RunOpponentNote();
  void Trigger();
  void TriggerBody();
  void btn_false();

  // Its own children, which live as long as it does.
  SpriteRenderer* HeadImg = nullptr;
  SpriteRenderer* BodyImg = nullptr;
  SpriteRenderer* EndImg = nullptr;
  Object* NoteTap = nullptr;
  Object* NoteClickTap = nullptr;

  bool isDestorAll = false;  // Nothing of it is left to run down.
  bool OnceEnter = false;    // It has stopped the tutorial.
  bool OnceStay = false;     // It has been judged.
  bool passed_ = false;
  bool hidden_ = false;
};

using NoteBus = EventManager<GameSceneEvent, NoteObj>;
