#pragma once

#include <vector>

#include "engine/io/Json.h"
#include "foundation/records/SaveData.h"
#include "foundation/records/SongData.h"

inline constexpr int kWeeks = 12;
// Story songs are numbered from here, through all weeks in order.
inline constexpr int kFirstStorySong = 1085;

enum SkinType { kPlayerSkin = 1, kCompanionSkin = 2, kPetSkin = 3 };

// The three built-in lists. A malformed one throws, naming the file and the row.
std::vector<SongData> ReadCatalogue(const engine::Json& list);
SongData ReadWeek(const engine::Json& week);
// Leaves out rows of an unknown type.
std::vector<SkinData> ReadSkins(const engine::Json& list);
