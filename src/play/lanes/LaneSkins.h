#pragma once

#include "foundation/records/SongSet.h"

// These songs draw the player's notes and the receptors as pixel art.
inline constexpr SongSet kPixelSongs{{1116, 1118}};
// This stage has receptors and press effects of its own.
inline constexpr std::string_view kOwnReceptorStage = "scene8";
