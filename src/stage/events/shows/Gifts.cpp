// The gift show: a score that brings out presents, then guests.
#include <algorithm>
#include <array>

#include "engine/render/text/WorldLabel.h"
#include "engine/ui/Image.h"
#include "stage/events/Show.h"

namespace {

// A score given as text drives the gift show: SetGiftsScore writes it on the label and uses its
// place in this list to choose what appears. The order therefore matters, four gifts first and
// then four guests.
constexpr std::array<std::string_view, 8> kScores{"0100", "0200", "0300", "0400",
                                                  "0500", "0600", "0700", "0800"};
constexpr int kGifts = 4;

void SetGiftsScore(const Cue& cue) {
  cue.Child("bg2/text").Get<WorldLabel>().SetText(cue.Value1());
  if (cue.Value1() == "0400") {
    cue.Child("bg2/give_1").Hide();
    cue.Child("bg2/give_2").Show();
  }
  const auto score = std::ranges::find(kScores, cue.Value1());
  if (score == kScores.end()) return;
  // "0300" is step 2 and shows child 2 of bg2/gift; "0600" is step 5 and shows child 1 of bg2/ani.
  const int step = static_cast<int>(score - kScores.begin());
  cue.Child(step < kGifts ? "bg2/gift" : "bg2/ani")->Child(step % kGifts).SetActive(true);
}

// Only "enter" shows the mask, and each value is also the state to start.
void Ball(const Cue& cue) {
  if (cue.Value2() == "enter") cue.Mask2().Show();
  cue.Mask2().StartState(cue.Value2());
}

void GlitchRedStatic(const Cue& cue) {
  if (cue.Value1() == "40") cue.Mask().Tint(kBlack, 0.5f);
}

const Show kShow{
    {"Glitch Red Static", GlitchRedStatic},
    {"Set Gifts Score", SetGiftsScore},
    {"cus_ball", Ball},
    {"pinkslip", [](const Cue& cue) { tween::Fade(cue.StageCanvas().Child("pink").Get<Image>(), 1, 0.5f); }},
};

}  // namespace
