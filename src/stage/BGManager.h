#pragma once

#include <vector>

#include "foundation/records/SongData.h"
#include "services/Engine.h"

class DadFSM;
class PlayerFSM;

// Builds the song's stage below its own object, and keeps the stage's fixed children for the chart events.
class BGManager : public Component {
 public:
  // Throws when the stage's template cannot be loaded.
  void AddBg(const SongData& songdata);
  // Takes `obj` as the stage. A child that it lacks leaves its field as it was.
  void NewEventShow(Object& obj);
  void ContorSkinManager();
  // Starts the moves that some songs' characters make all the time.
  void SceneObjMove(const SongData& songdata);
  // Flat on the ground, and closed: the last of the 101 points is the first.
  static std::vector<Vec3> CreateEllipsePath(float semiMajorAxis, float semiMinorAxis);
  void InitBG();

  // Schedules the rows of a song that has legacy events, timed from now: the swap show of its one song, or
  // the typed rows of the others. The revive forms take only the rows still ahead of the song clock; the game
  // itself goes on without them after a revive.
  void AwakeEvents();
  void ChangeOhterColltor();
  void ChangeOhterColltorRevive();
  void delyTime();
  void delyTimeRevieve();

  // Schedule the song's chart events: all of them, or those still ahead after a revive.
  void RunEvent();
  void RunEventRevive();
  // Runs one chart event now. A failure ends it with a line in the log.
  void StoryEvents(const std::string& name, const std::string& value1, const std::string& value2);
  // White, and an error in the log, for anything but "#RRGGBB".
  static Color HexToColor(std::string_view hex);

  SongData songData;
  Handle<Object> ParentObj;  // The stage.
  Handle<Object> BgObj, OtherObj, OtherObj1, SelfObj, GfObj, CanvasObj;
  Handle<Object> Mask, Mask1, Mask2, Mask3, Mask4, Mask5;
  Handle<Object> word, word2, vignette, Ball;
  Handle<DadFSM> dadfsm, dadfsm1;
  Handle<::PlayerFSM> PlayerFSM;

  // The swap show's singers, as they begin and as they become.
  struct Look {
    Ref<Sprite> sprite;
    Ref<AnimatorController> controller;
  };
  Look initSelf, initOther, afterSelf, afterOther;

  bool StartRedLight = true;  // A show may start.
  bool ShowTime = false;      // The blackout show is busy.
  float nowvalue = 0.5f;      // The opponent's share of the health bar, as the bob show last saw it.
  RoutineId pendingCall;      // A delayed call that a later chart event may cancel.

 private:
  void Awake() override;
  void OnEnable() override { ShowTime = false; }
  void LateUpdate() override;

  // The shows of particular songs.
  void ShowOtherAnmi();
  void OtherShowTime();
  bool RedScene() const;
  void RedLightShow();
  void BallShow();
  void EventShow(Object& obj);

  // Each row after `from` milliseconds, so many seconds later than it is due.
  void Schedule(double from, double lateness);
  void OnToGame(const SongData& song);
  void PlaceCamera() const;
  void ArrangeScene() const;
  void ApplySongLooks() const;
  void FindBackgroundMask() const;
  void SetSingersSpeed(float speed) const;
};
