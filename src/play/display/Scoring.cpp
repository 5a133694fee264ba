/*
 * Turns verdicts into the counts of a run and into the health that is left. Tally::Count adds to
 * the sums from which Accuracy and Perfects are worked out, while the health functions keep no
 * state and return a new value. That value never exceeds InitHp after a hit and never drops below
 * 0 after a loss.
 */
#include "play/display/Scoring.h"

#include <algorithm>

#include "foundation/records/GameConfig.h"

namespace {

constexpr float kMissCost = 2;

float GhostTapCost(std::string_view difficulty) {
  if (difficulty == "-easy") return 2.5f;
  if (difficulty.empty()) return 3;
  return difficulty == "-hard" ? 3.5f : 1.5f;
}

}  // namespace

void Tally::Count(Verdict verdict) {
  switch (verdict) {
    case Verdict::Perfect:
      Sick_num += 1;
      Score_Sum += GameConfig::Sick_Score;
      break;
    case Verdict::Cool:
      ++Good_num;
      Sick_num += 0.5f;
      Score_Sum += GameConfig::Good_Score;
      break;
    case Verdict::Miss: ++Bad_num; break;
    case Verdict::GhostTap: ++Shit_num; break;
  }
  if (!IsHit(verdict)) ++ComBreakNum;
}

// Takes the Cools' halves back out: 3 Perfects and 2 Cools make a Sick_num of 4, and 4 - 1 gives
// 3.
int Tally::Perfects() const { return static_cast<int>(Sick_num - 0.5f * static_cast<float>(Good_num)); }

float HealthAfter(Verdict verdict, float health, std::string_view difficulty) {
  if (IsHit(verdict)) {
    const bool heals = verdict == Verdict::Perfect && (difficulty == "hard" || difficulty == "-hard");
    return std::min(heals ? health + 1 : health, GameConfig::InitHp);
  }
  // A Miss at health 1 would give -1 and is held at 0, the value CheckHealth looks for.
  return std::max(health - (verdict == Verdict::Miss ? kMissCost : GhostTapCost(difficulty)), 0.f);
}

float HealthAfterOpponentNote(float health) { return std::max(health - GameConfig::loseHp, 0.f); }
