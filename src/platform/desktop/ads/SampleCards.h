#pragma once

#include <string_view>

namespace platform {

class SampleAdCard;

// The screen's sample ads lie on a canvas of their own above everything else, which lasts across scenes.
// Makes a card from the template "SampleAds/<name>" on it, newest on top. Main thread only.
SampleAdCard& OpenSampleCard(std::string_view name);

// Pixels of the screen to a unit of the 720-wide canvas that the cards are laid out on.
float PixelsPerCardUnit();

}  // namespace platform
