#pragma once

#include <string>

enum class NoteType { Left, Down, Up, Right };
inline constexpr int kLanes = 4;
// Charts may name lanes that none of the four is.
constexpr bool IsLane(int lane) { return lane >= 0 && lane < kLanes; }

// One note of a chart. Times are milliseconds of the song clock.
struct NoteData {
  float Note_Continued = 0;  // The hold's length; 0 for a tap.
  int Note_Type = 0;         // The lane.
  float Note_Reach = 0;
  bool Note_Who = false;  // True for the player.
  int Index = 0;          // The place in play order.
  bool Note_Altanmi = false;
  bool Note_Altanmi_Togethe = false;
  bool Note_Overlap = false;  // A player note has the same time.
  bool End_Note = false;      // It ends a phrase.
  bool Note_SpecialScene = false;
  bool IsFirstRound = false;  // Part of the opponent's opening, which drains no health.
  bool mustHitSection = false;
  bool IsSelfRound = false;  // The player's next note follows within two seconds.
  bool SceondBfNote = false;
  int Listindex = 0;
  int RoundNum = 0;
  bool ShadowNote = false;  // It must not be hit.
  std::string scene_Belong;
};
