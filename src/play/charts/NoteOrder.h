#pragma once

#include <vector>

#include "foundation/records/NoteData.h"

// Sorts both sides, thins them for easy play, marks phrase ends and rounds, and merges them into play order.
// Notes of equal time keep their order, the player's first.
std::vector<NoteData> ArrayDic(std::vector<NoteData> player, std::vector<NoteData> opponent, bool easy);
