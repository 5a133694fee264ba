// Flashes, silhouettes and the fading of the display, which any chart may use.
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

// Charts use these events to flash or tint the mask, colour the singers and fade the display. Most
// flashes go through FlashFor or the mask's own Flash, while canvas groups use FlashGroup. The
// song id matters twice, where one event name has to act differently for certain songs.
constexpr int kSecondMaskLightSong = 1171;
constexpr int kFirstZoomingSong = 1172;
constexpr Color kSilhouetteBlue{0, 0xCE / 255.f, 0xCA / 255.f, 1};

// The value is read only when the mask is full, so a bad one leaves it so.
void FlashFor(const Cue& cue, Color color, float secondsIn, float (Cue::*secondsOut)() const) {
  // The copy made by [=] keeps the cue alive for the second tint, which starts after this function
  // has returned.
  cue.Mask().Tint(color, secondsIn).Then([=] { cue.Mask().Tint(kClear, (cue.*secondsOut)()); });
}

void CameraFlash(const Cue& cue) { cue.Mask().Flash(kGrey, 0.2f, 0.2f); }

// The value "2" leaves the mask black; a later event has to clear it.
void Flash(const Cue& cue) {
  if (cue.Value1() != "2") return CameraFlash(cue);
  cue.Mask().Tint(kBlack, 0.2f);
}

// For "1000" the display goes at once, without waiting for the mask to clear.
void BlackFlash(const Cue& cue) {
  FlashFor(cue, kBlack, 0.01f, &Cue::Number1);
  if (cue.Value1() == "1000") cue.Post(HudFade, 0);
}

void Light(const Cue& cue) {
  if (cue.Song() == kSecondMaskLightSong) return cue.Mask1().Flash(kWhite, 0.1f, 0.2f);
  FlashFor(cue, kWhite, 0.01f, &Cue::Number1);
}

// From song 1172 on the event only posts to the camera. For earlier songs it is a black flash,
// with Number1 read before the tint begins and Number2 after it ends.
void SetCamZoom(const Cue& cue) {
  if (cue.Song() >= kFirstZoomingSong) return cue.Post(Camera_Add_null, 0.1f);
  FlashFor(cue, kBlack, cue.Number1(), &Cue::Number2);
}

void FlashGroup(const Actor& group, float secondsIn) {
  group.FadeGroup(1, secondsIn).Then([group] { group.FadeGroup(0, 0.1f); });
}

// The caller names the words because events disagree: "1" hides the display through "HUD Fade" but
// shows it through "HideUI".
void FadeHud(const Cue& cue, std::string_view hide, std::string_view show) {
  if (cue.Value1() == hide) cue.Post(HudFade, 0);
  if (cue.Value1() == show) cue.Post(HudFade, 1);
}

// A stage may lack some of these children, so each is looked for first.
void TintThosePresent(const Cue& cue, std::initializer_list<std::string_view> names, Color color) {
  for (const std::string_view name : names) {
    if (cue.Has(name)) cue.Child(name).Tint(color, 2);
  }
}

// "a" turns the figures black against a white Mask2, "b" undoes both, and "c" darkens only Mask.
void Silhouette(const Cue& cue) {
  if (const bool dark = cue.Value1() == "a"; dark || cue.Value1() == "b") {
    TintThosePresent(cue, {"bf", "ot", "bg", "Mask3"}, dark ? kBlack : kWhite);
    TintThosePresent(cue, {"Mask2"}, dark ? kWhite : kClear);
  }
  if (cue.Value1() == "c") TintThosePresent(cue, {"Mask"}, kBlack);
}

// Only "a" acts, and no value here restores the colours or Mask3.
void BlueSilhouette(const Cue& cue) {
  if (cue.Value1() != "a") return;
  cue.Player().Tint(kSilhouetteBlue, 2);
  cue.Opponent().Tint(kSilhouetteBlue, 2);
  cue.Background().Tint(kBlack, 2);
  cue.Mask2().Tint(kSilhouetteBlue, 2);
  cue.Mask3().Hide();
}

// Presence isn't checked, unlike in Silhouette, so the stage is expected to have all four
// children.
void GreyScale(const Cue& cue) {
  for (const char* name : {"ot", "bg", "bf", "Mask3"}) {
    cue.Child(name).SetMaterial(cue.Value1() == "1" ? "BG/shader/2DGrayscale" : "");
  }
}

const Show kShow{
    {"flash", Flash},
    {"Camera Flash", CameraFlash},
    {"Black flash", BlackFlash},
    {"Light", Light},
    {"Set Cam Zoom", SetCamZoom},
    {"Flash Camera", [](const Cue& cue) { cue.Mask().Flash(kWhite, 0.5f, 0.5f); }},
    {"Flashes Camera", [](const Cue& cue) { FlashFor(cue, kWhite, cue.Number1(), &Cue::Number1); }},
    {"Image Flash", [](const Cue& cue) { FlashGroup(cue.StageCanvas().Child(cue.Value1()), cue.Number2()); }},
    {"Game Flash", [](const Cue& cue) { FlashGroup(cue.StageCanvas(), 0.3f); }},
    {"HUD Fade", [](const Cue& cue) { FadeHud(cue, "1", "0"); }},
    {"HideUI", [](const Cue& cue) { FadeHud(cue, "0", "1"); }},
    {"Ocultar HUD", [](const Cue& cue) { FadeHud(cue, "0", "2"); }},
    {"Silhouette", Silhouette},
    {"Blue Silhouette", BlueSilhouette},
    {"greyScale", GreyScale},
};

}  // namespace
