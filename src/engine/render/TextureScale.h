#pragma once

#include "engine/core/Math.h"
#include "engine/media/Picture.h"

namespace engine {

class Texture;

// The screen that art is drawn for, in its pixels: the interface's reference width, and the height that a
// camera shows at its usual closest view, at 100 of those pixels to a world unit.
constexpr Vec2 kReferenceScreen{720, 1280};
constexpr float kReferencePixelsPerUnit = 100;
// How much closer than its usual view a camera comes in its pulses on the beat, a few degrees of its field
// of view. Kept for that, a picture needs no sharper copy at each pulse, whose making would stall a frame.
constexpr float kCameraPulse = 1.06f;

// The fraction of its size that a texture is worth keeping at on a screen of `screen` pixels, at most 1:
// kept so, none of its pixels, drawn at the size its art was made for, in the interface or the world,
// covers more than one pixel of the screen. A camera that comes closer, or a picture drawn larger, asks the
// renderer for more.
float KeptScale(const Texture& texture, Vec2 screen);
// Rounds up, so that a copy is never smaller than its scale, and never larger than the picture.
PictureSize ScaledSize(PictureSize size, float scale);

}  // namespace engine
