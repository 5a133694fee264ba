/*
 * Builds skin tables and a player's progress by hand, runs ReckonSkinUnlocks on them and compares
 * what came unlocked as a set of short names. A row states the whole expected set, so a skin
 * unlocked by mistake fails it just as a missing one does. The equip button is tested apart from
 * this, since LookOfEquipButton needs nothing but the row it is given.
 */
#include <gtest/gtest.h>

#include <set>

#include "menus/skins/SkinRules.h"

namespace {

using Unlocked = std::set<std::string>;

// Every skin of the list, locked, with the pets' videos as given.
struct Skins {
  // The ids run from 0 without gaps, and isAD is true for the pets whose video was watched.
  explicit Skins(std::set<int> watchedPets = {}) {
    for (int id = 0; id <= 10; ++id) players[id] = {.id = id, .type = 1};
    for (int id = 0; id <= 3; ++id) companions[id] = {.id = id, .type = 2};
    for (int id = 0; id <= 9; ++id) pets[id] = {.id = id, .type = 3, .isAD = watchedPets.contains(id)};
  }

  // "bf3", "gf0", "pet2" for each unlocked skin; "offer pet2" for each pet whose condition is met.
  Unlocked Names() const {
    Unlocked names;
    for (const auto& [prefix, table] : {std::pair{"bf", &players}, {"gf", &companions}, {"pet", &pets}}) {
      for (const auto& [id, skin] : *table) {
        // The two flags are read independently: a pet with its condition met and its video watched
        // gives both "offer pet2" and "pet2", an unwatched one just the offer.
        if (skin.unlock) names.insert(prefix + std::to_string(id));
        if (skin.petfrontlock) names.insert("offer pet" + std::to_string(id));
      }
    }
    return names;
  }

  std::map<int, SkinData> players, companions, pets;
};

// Week 1 holds the songs 1085 to 1087.
const std::map<int, std::vector<StorySong>> kWeeks{
    {1, {{.songid = 1085}, {.songid = 1086}, {.songid = 1087}}}, {2, {{.songid = 1088}}}};

// Weeks 1 to 11 all get an entry, cleared or not, but a song gets a record only if ratings names
// it, so a row can leave a song unplayed.
SaveData Progress(std::set<int> clearedWeeks, std::map<std::string, float> ratings) {
  SaveData state;
  for (int week = 1; week <= 11; ++week) state.StoryMapDic[week].IsAllClear = clearedWeeks.contains(week);
  for (const auto& [song, rating] : ratings) state.StorySongitem[song].HightRating = rating;
  return state;
}

TEST(SkinUnlocks, FollowTheWeeksClearedAndTheBestAccuracies) {
  // The bound of 0.95 is inclusive and applies to the week's mean: 0.9, 1 and 0.95 add up to 2.85,
  // and 2.85 / 3 = 0.95. With one of the three songs unplayed the mean is 2 / 3, about 0.67, and
  // week 1 gives nothing. The first row shows that watched videos alone unlock no pet.
  const struct {
    const char* what;
    SaveData state;
    std::set<int> watchedPets;
    Unlocked unlocked;
  } cases[] = {
      {"nothing yet", Progress({}, {}), {0, 2}, {}},
      {"week 1 at exactly 0.95",
       Progress({}, {{"1085", 0.95f}, {"1086", 0.95f}, {"1087", 0.95f}}),
       {},
       {"bf0", "gf0", "offer pet0", "offer pet1"}},
      {"week 1 at 0.95 on average",
       Progress({}, {{"1085", 0.9f}, {"1086", 1}, {"1087", 0.95f}}),
       {},
       {"bf0", "gf0", "offer pet0", "offer pet1"}},
      {"week 1 at 0.9499", Progress({}, {{"1085", 0.9499f}, {"1086", 0.9499f}, {"1087", 0.9499f}}), {}, {}},
      {"a song of week 1 without a record counts as 0", Progress({}, {{"1085", 1}, {"1086", 1}}), {}, {}},
      {"week 1 cleared, one pet's video watched",
       Progress({1}, {}),
       {2},
       {"bf8", "offer pet2", "offer pet3", "pet2"}},
      {"week 4 alone", Progress({4}, {}), {}, {"bf10"}},
      {"weeks 4 and 7", Progress({4, 7}, {}), {}, {"bf2", "bf10", "gf2"}},
      {"week 6 gives two at once",
       Progress({6}, {}),
       {8},
       {"bf5", "bf6", "offer pet7", "offer pet8", "pet8"}},
      {"weeks 2, 5 and 9",
       Progress({2, 5, 9}, {}),
       {},
       {"bf3", "bf4", "bf9", "gf1", "gf3", "offer pet4", "offer pet5", "offer pet9"}},
      {"the two songs",
       Progress({}, {{"1126", 0.95f}, {"1123", 0.95f}}),
       {6},
       {"bf1", "bf7", "offer pet6", "pet6"}},
      {"the two songs just short", Progress({}, {{"1126", 0.9499f}, {"1123", 0.9499f}}), {}, {}},
  };
  for (const auto& row : cases) {
    Skins skins(row.watchedPets);
    // A song without a record has to be looked up without adding one, hence the count before and
    // after.
    const std::size_t records = row.state.StorySongitem.size();
    ReckonSkinUnlocks(row.state, kWeeks, skins.players, skins.companions, skins.pets);
    EXPECT_EQ(skins.Names(), row.unlocked) << row.what;
    EXPECT_EQ(row.state.StorySongitem.size(), records) << row.what;
  }
}

TEST(SkinUnlocks, AWeekWithoutSongsAveragesNothingAndUnlocksNothing) {
  const SaveData state = Progress({}, {});
  // The mean of no songs has to be 0 and not 0 / 0, which would be NaN and equal to nothing.
  EXPECT_EQ(WeekAverageRating(state, {}), 0);
  Skins skins;
  ReckonSkinUnlocks(state, {{1, {}}}, skins.players, skins.companions, skins.pets);
  // Here week 1 is absent from the map altogether, not just empty.
  ReckonSkinUnlocks(state, {}, skins.players, skins.companions, skins.pets);
  EXPECT_EQ(skins.Names(), Unlocked{});
}

TEST(EquipButton, ShowsWhatThePressWouldDo) {
  using enum EquipIcon;
  using enum Skintype;
  // afterDownload is the look when the second argument is true: a worn skin or pet then offers
  // equip again, and a watched pet without its condition goes from lockimg to equip, while a
  // locked skin stays locked.
  const struct {
    const char* what;
    EquipRow row;
    EquipLook look, afterDownload;
  } cases[] = {
      {"default look, worn", {.type = none, .chosen = true}, {equipped, false}, {equipped, false}},
      {"default look, another worn", {.type = none}, {equip, true}, {equip, true}},
      {"skin worn", {.type = bf, .unlocked = true, .chosen = true}, {equipped, false}, {equip, true}},
      {"skin earned", {.type = gf, .unlocked = true}, {equip, true}, {equip, true}},
      {"skin locked", {.type = bf}, {lockimg, false}, {lockimg, false}},
      {"pet worn",
       {.type = pet, .unlocked = true, .conditionMet = true, .watched = true, .chosen = true},
       {equipped, false},
       {equip, true}},
      {"pet earned",
       {.type = pet, .unlocked = true, .conditionMet = true, .watched = true},
       {equip, true},
       {equip, true}},
      {"pet without its condition", {.type = pet}, {lockimg, false}, {lockimg, false}},
      {"pet awaiting its video", {.type = pet, .conditionMet = true}, {adlockimg, true}, {adlockimg, true}},
      {"pet watched, condition lost", {.type = pet, .watched = true}, {lockimg, false}, {equip, true}},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(LookOfEquipButton(row.row), row.look) << row.what;
    EXPECT_EQ(LookOfEquipButton(row.row, true), row.afterDownload) << row.what;
  }
}

}  // namespace
