#pragma once

#include "engine/core/DateTime.h"
#include "foundation/records/SongData.h"
#include "services/Engine.h"

// Its video is cued by the chart, after the countdown.
inline constexpr int kLateIntroSong = 1091;

inline constexpr int kCheckInDays = 7;

// Prepares a song for play and answers questions about it. It also counts down to midnight, to move the
// check-in on when the date changes during a run.
class PlayController : public Component {
 public:
  static inline Handle<PlayController> instance;

  // Throws when the song cannot be loaded.
  void InitGame(const SongData& songData);
  // Starts the current song's intro video or dialogue. True when it has neither, so the caller starts the
  // notes.
  bool StoryModel();

  static bool CheckVideo(const Object& stage);
  static bool CheckTalk();
  static bool CheckEvent();
  // True when there is no network.
  static bool checkNet();

  // The song clock stands on the beginning of an idle period.
  bool JungeBpm() const;
  // The number of whole bars played.
  double JungeBpmCamera();

  // Whether the song of that check-in day, counted from 1, has been claimed.
  static bool IsCheckInClaimed(int day);
  static void AddCheckInOnlineDay();

  float FSMAnimBPM = 0;  // The idle period, in seconds.
  int bpmnum = 0;

  // Clear while the date is being asked for.
  static inline bool ContinTime = true;
  // The seconds until the date changes.
  static inline double RestInTime = 0;

 private:
  void Awake() override;
  void Update() override { RestIntime(); }

  void RestIntime();
  void OnMidnight();
  static double GameTime();

  static inline DateTime FirstGameNetTime;
  static inline double TimeDis = 0;  // From then to midnight.
  double LastDayGameTime = 0;
  double DayGameTime = 0;
};
