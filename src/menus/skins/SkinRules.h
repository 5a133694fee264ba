#pragma once

#include <map>
#include <vector>

#include "foundation/records/SaveData.h"
#include "play/catalogue/StorySongItem.h"

// Which skins the player has earned, and how the equip button looks for a row. Plain rules, so that they
// can be checked without a scene.

// The kinds of grid row. `none` is the player's default look.
enum class Skintype { none = 0, bf = 1, gf = 2, pet = 3 };

// The best accuracies of a week's story songs, averaged; 0 for a week without songs. A song without a record
// counts as 0.
float WeekAverageRating(const SaveData& state, const std::vector<StorySong>& songs);

// Sets every skin's `unlock` and every pet's `petfrontlock` from the progress in `state`. `weeks` holds the
// story songs by week number. Nothing is saved.
void ReckonSkinUnlocks(const SaveData& state, const std::map<int, std::vector<StorySong>>& weeks,
                       std::map<int, SkinData>& players, std::map<int, SkinData>& companions,
                       std::map<int, SkinData>& pets);

// What the equip button shows.
enum class EquipIcon { equip, equipped, lockimg, adlockimg };
struct EquipLook {
  EquipIcon icon;
  bool active;  // `onimg` behind it, else `offimg`.
  bool operator==(const EquipLook&) const = default;
};

// The row shown in the detail bar, as the button's look needs it.
struct EquipRow {
  Skintype type = Skintype::none;
  bool unlocked = false;      // For a pet, its condition is met and its video watched.
  bool conditionMet = false;  // Pets only.
  bool watched = false;       // Pets only.
  bool chosen = false;        // The row's skin is the one worn; for `none`, the default look is.
};

// The look after a selection. After a download, every skin that may be worn offers `equip`, chosen or not.
EquipLook LookOfEquipButton(const EquipRow& row, bool afterDownload = false);
