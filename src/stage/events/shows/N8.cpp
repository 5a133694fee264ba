// The N8 show: a walk through five backgrounds.
#include "stage/events/Show.h"

namespace {

// Walks the stage from bg1 to bg5, with each change showing the next background and hiding the one
// before. The order is Begin, Tablet with "close", Cut with "cut1", then LastBackground. No
// handler checks which background is up, so a skipped cue leaves an old one showing:
// LastBackground straight after bg3 hides bg4 only.
void PlacePlayer(const Cue& cue, float alpha, Vec3 position, float scale) {
  cue.Player().Fade(alpha, 0.1f);
  cue.Player()->SetLocalPosition(position);
  cue.Player()->SetLocalScale(Vec3(scale));
}

void ChangeBackground(const Cue& cue, std::string_view from, std::string_view to) {
  cue.Child(to).Show();
  cue.Child(from).Hide();
}

void Tablet(const Cue& cue) {
  if (cue.Value1() == "tablet") cue.Mask2().StartState(cue.Value2());
  // Value2 alone decides this, so "tablet" with "close" both starts the closing state and moves on
  // to bg3.
  if (cue.Value2() != "close") return;
  cue.Opponent().Fade(0, 0.1f);
  PlacePlayer(cue, 0.7f, {0, -3.73f, 0}, 0.8f);
  cue.Child("bg3/gogogo").Fade(0, 3);
  ChangeBackground(cue, "bg2", "bg3");
}

void Begin(const Cue& cue) {
  if (cue.Value1() != "D") return;
  ChangeBackground(cue, "bg1", "bg2");
  cue.Opponent().Fade(0.85f, 0.1f);
}

void Map(const Cue& cue) {
  const Actor place = cue.Child("bg3/" + cue.Value1());
  place.Show();
  place.Fade(0, 3);
}

void Cut(const Cue& cue) {
  if (cue.Value2() == "cut1") {
    cue.Player().Fade(0, 0.1f);
    ChangeBackground(cue, "bg3", "bg4");
  }
  // Swaps two children within bg4; the background itself stays.
  if (cue.Value2() == "cut2") {
    cue.Child("bg4/cut1").Hide();
    cue.Child("bg4/cut2").Show();
  }
}

void LastBackground(const Cue& cue) {
  PlacePlayer(cue, 0.3f, {0.11f, -2.4f, 0}, 1.15f);
  ChangeBackground(cue, "bg4", "bg5");
}

void OpponentReturns(const Cue& cue) {
  cue.Opponent()->SetLocalPosition({0.74f, -4.5f, 0});
  // Brings back the opponent whom Tablet faded to zero.
  cue.Opponent().Fade(0.85f, 0.1f);
}

const Show kShow{
    {"N8_BG1", Tablet},
    {"N8_ST", Begin},
    {"n8_map", Map},
    {"n8_bg2_cut", Cut},
    {"n8_bg5", LastBackground},
    {"n8_bg5_sf", OpponentReturns},
    {"n8_bg5_scare", [](const Cue& cue) { cue.Child("bg5/sf_jump").Show(cue.Value2() != "hide"); }},
};

}  // namespace
