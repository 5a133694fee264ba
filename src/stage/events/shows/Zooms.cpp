// Requests to the stage camera, which any chart may make.
#include "engine/core/Text.h"
#include "foundation/records/SongSet.h"
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

// These songs pulse at one pace, whatever their charts say.
constexpr SongSet kQuickPulseSongs{1203, 1204, 1215, {1226, 1237}, 1252};
constexpr SongSet kPlainPulseSongs{1164, 1165, {1169, 1171}, {1180, 1183}, 1190, 1192, 1197};

// The first rule that fits wins: the quick songs, then the plain ones, then an event with both
// values blank. Only after these does value 1 set the amount, and an event with value 2 alone
// posts nothing.
void AddCameraZoom(const Cue& cue) {
  if (kQuickPulseSongs.Has(cue.Song())) return cue.Post(Camera_Add_null, 0.03f);
  if (kPlainPulseSongs.Has(cue.Song()) || (cue.Value1().empty() && cue.Value2().empty())) {
    return cue.Post(Camera_Add_null, 0.1f);
  }
  if (!cue.Value1().empty()) cue.Post(Camera_Add, cue.Number1());
}

// A blank value 1 asks for the default, and zero or less sends the camera back. A positive value
// is doubled, so 0.05 adds 0.1.
void ExtraCamZoom(const Cue& cue) {
  if (cue.Value1().empty()) return cue.Post(Camera_Extra, 0.1f);
  if (cue.Number1() <= 0) return cue.Post(Camera_Return);
  cue.Post(Camera_Add, 2 * cue.Number1());
}

// Text that is not a number posts nothing, so the camera keeps its angle.
void MirrorRotate(const Cue& cue) {
  if (const auto degrees = TryParseFloat(cue.Value1())) cue.Post(Camera_Rotate, *degrees);
}

const Show kShow{
    {"Add Camera Zoom", AddCameraZoom},
    {"Extra Cam Zoom", ExtraCamZoom},
    {"mirrorRotate", MirrorRotate},
    {"mirrorZoom Bump", [](const Cue& cue) { cue.Post(Camera_Add_null, 0.02f); }},
    {"Reactor Beep", [](const Cue& cue) { cue.Post(ReactorBeep); }},
    {"Screen Shake", [](const Cue& cue) { cue.Post(Shake); }},
};

}  // namespace
