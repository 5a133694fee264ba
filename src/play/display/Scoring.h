#pragma once

#include <string_view>

enum class Verdict { Perfect, Cool, Miss, GhostTap };

constexpr bool IsHit(Verdict verdict) { return verdict == Verdict::Perfect || verdict == Verdict::Cool; }

// The counts of one run through a song.
struct Tally {
  void Count(Verdict verdict);
  int Perfects() const;
  // From 0 to 1, out of so many notes.
  float Accuracy(float notes) const { return notes > 0 ? Sick_num / notes : 0; }

  int Score_Sum = 0;
  float Sick_num = 0;  // 1 for a Perfect, and a half for a Cool.
  int Good_num = 0;    // Cools.
  int Bad_num = 0;     // Misses.
  int Shit_num = 0;    // Ghost taps.
  int ComBreakNum = 0;
};

inline constexpr float kStartingHealth = 10;

float HealthAfter(Verdict verdict, float health, std::string_view difficulty);
float HealthAfterOpponentNote(float health);
