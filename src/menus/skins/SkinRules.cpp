/*
 * Turns saved progress into unlock flags, and a row's flags into the look of the equip button.
 * ReckonSkinUnlocks goes through two constant tables in a fixed order: player and companion skins
 * first, then the pets, whose conditions read the flags just set. Ids that the catalogue lacks are
 * skipped, and since results are assigned, a flag can also go back to false. LookOfEquipButton
 * needs nothing but the EquipRow it is given.
 */
#include "menus/skins/SkinRules.h"

#include <array>
#include <string>

#include "play/catalogue/Lists.h"

namespace {

// An average or a best accuracy unlocks from here on, this value included.
constexpr float kFineRating = 0.95f;

// One skin's condition: the first week's average, one song's best accuracy, or one or two weeks cleared.
struct UnlockRule {
  int type;
  int id;
  bool byFirstWeekAverage = false;
  const char* song = nullptr;
  int week = 0;
  int otherWeek = 0;  // 0 when one week is enough.
};

// A skin with no row here keeps whatever `unlock` it already has.
constexpr std::array kUnlockRules{
    UnlockRule{kPlayerSkin, 0, true},
    UnlockRule{kPlayerSkin, 1, false, "1126"},
    UnlockRule{kPlayerSkin, 2, false, nullptr, 4, 7},
    UnlockRule{kPlayerSkin, 3, false, nullptr, 9},
    UnlockRule{kPlayerSkin, 4, false, nullptr, 5},
    UnlockRule{kPlayerSkin, 5, false, nullptr, 6},
    UnlockRule{kPlayerSkin, 6, false, nullptr, 6},
    UnlockRule{kPlayerSkin, 7, false, "1123"},
    UnlockRule{kPlayerSkin, 8, false, nullptr, 1},
    UnlockRule{kPlayerSkin, 9, false, nullptr, 2},
    UnlockRule{kPlayerSkin, 10, false, nullptr, 4},
    UnlockRule{kCompanionSkin, 0, true},
    UnlockRule{kCompanionSkin, 1, false, nullptr, 9},
    UnlockRule{kCompanionSkin, 2, false, nullptr, 7},
    UnlockRule{kCompanionSkin, 3, false, nullptr, 5},
};

// A pet is offered once another skin has been earned.
struct PetCondition {
  int pet;
  int type;
  int id;
};

// Conditions chain through the first table: clearing week 9 unlocks companion skin 1, and that in
// turn meets the condition of pets 4 and 5.
constexpr std::array kPetConditions{
    PetCondition{0, kPlayerSkin, 0},    PetCondition{1, kCompanionSkin, 0},
    PetCondition{2, kPlayerSkin, 8},    PetCondition{3, kPlayerSkin, 8},
    PetCondition{4, kCompanionSkin, 1}, PetCondition{5, kCompanionSkin, 1},
    PetCondition{6, kPlayerSkin, 7},    PetCondition{7, kPlayerSkin, 6},
    PetCondition{8, kPlayerSkin, 6},    PetCondition{9, kCompanionSkin, 3},
};

float RatingOf(const SaveData& state, const std::string& song) {
  const auto record = state.StorySongitem.find(song);
  return record == state.StorySongitem.end() ? 0 : record->second.HightRating;
}

bool IsCleared(const SaveData& state, int week) {
  const auto map = state.StoryMapDic.find(week);
  return map != state.StoryMapDic.end() && map->second.IsAllClear;
}

// The first kind of condition that is set decides, and the later fields are then ignored. Player
// skin 2 has neither the average nor a song, so it needs weeks 4 and 7 both cleared.
bool IsMet(const UnlockRule& rule, const SaveData& state, float firstWeekAverage) {
  if (rule.byFirstWeekAverage) return firstWeekAverage >= kFineRating;
  if (rule.song) return RatingOf(state, rule.song) >= kFineRating;
  return IsCleared(state, rule.week) && (rule.otherWeek == 0 || IsCleared(state, rule.otherWeek));
}

}  // namespace

float WeekAverageRating(const SaveData& state, const std::vector<StorySong>& songs) {
  if (songs.empty()) return 0;
  double sum = 0;
  // Songs never played still count in the divisor. Ratings of 1, 1 and 0.9 average about 0.967 and
  // pass 0.95; with a fourth, unplayed song the average is 0.725 and fails.
  for (const StorySong& song : songs) sum += RatingOf(state, std::to_string(song.songid));
  return static_cast<float>(sum / static_cast<double>(songs.size()));
}

void ReckonSkinUnlocks(const SaveData& state, const std::map<int, std::vector<StorySong>>& weeks,
                       std::map<int, SkinData>& players, std::map<int, SkinData>& companions,
                       std::map<int, SkinData>& pets) {
  const auto firstWeek = weeks.find(1);
  // A catalogue without week 1 gives 0, so the rules based on the average fail.
  const float firstWeekAverage = firstWeek == weeks.end() ? 0 : WeekAverageRating(state, firstWeek->second);
  const auto table = [&](int type) -> std::map<int, SkinData>& {
    // Any type other than the player's falls to the companions, so the rule tables may hold only
    // these two kinds.
    return type == kPlayerSkin ? players : companions;
  };
  for (const UnlockRule& rule : kUnlockRules) {
    const auto skin = table(rule.type).find(rule.id);
    if (skin != table(rule.type).end()) skin->second.unlock = IsMet(rule, state, firstWeekAverage);
  }
  for (const PetCondition& condition : kPetConditions) {
    const auto pet = pets.find(condition.pet);
    if (pet == pets.end()) continue;
    const auto skin = table(condition.type).find(condition.id);
    const bool earned = skin != table(condition.type).end() && skin->second.unlock;
    pet->second.petfrontlock = earned;
    // Both halves are needed: a pet whose condition is met but whose video is unwatched gets
    // `petfrontlock` true and `unlock` false.
    pet->second.unlock = earned && pet->second.isAD;
  }
}

EquipLook LookOfEquipButton(const EquipRow& row, bool afterDownload) {
  if (row.type == Skintype::none) {
    return row.chosen ? EquipLook{EquipIcon::equipped, false} : EquipLook{EquipIcon::equip, true};
  }
  const bool isPet = row.type == Skintype::pet;
  // Has to come before the test of `chosen`: a worn, unlocked skin gets `equip` here, where the
  // next test would give `equipped`.
  if (afterDownload && (row.unlocked || (isPet && row.watched))) return {EquipIcon::equip, true};
  if (row.unlocked)
    return row.chosen ? EquipLook{EquipIcon::equipped, false} : EquipLook{EquipIcon::equip, true};
  // This look is active, unlike the plain lock, because a press can still do something: BtnClick
  // offers the video.
  if (isPet && row.conditionMet) return {EquipIcon::adlockimg, true};
  return {EquipIcon::lockimg, false};
}
