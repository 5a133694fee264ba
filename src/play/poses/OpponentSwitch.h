#pragma once

#include "foundation/records/NoteData.h"

// Hands the singing to whichever opponent, and to whichever of its poses, the note that has just played is
// for.
void SwitchOpponent(const NoteData& note);
