// The prompt to dodge, the shooting gag and the exploding set.
#include "engine/media/sound/AudioSource.h"
#include "stage/events/Show.h"

namespace {

// The state in which each target falls.
const std::map<std::string_view, std::string_view> kFalls{{"fork", "fork death"},
                                                          {"goblin", "goblin death"},
                                                          {"piss", "pissard death"},
                                                          {"cheese", "cheeseslime death"}};

// Three separate events start animation states on the stage, each guarded or steered by the cue's
// values. The values are compared as text, so "1.0" would not raise the dodge prompt though "1"
// does. The mask's flash is the one optional part of that prompt.
void DodgeEvent(const Cue& cue) {
  if (cue.Value1() != "1" && cue.Value1() != "1.5") return;
  const Actor prompt = cue.StageCanvas().Child("space");
  prompt.Show();
  cue.StageCanvas().Get<AudioSource>().Play();
  prompt.StartState("dodge");
  if (cue.Has("Mask")) cue.Mask().Flash(kBlack.WithAlpha(0.7f), 0.2f, 0.2f);
}

// Value2 picks who falls: "goblin" starts "goblin death" on the child goblin. With an unknown name
// the shot still plays and nobody falls.
void SchutGun(const Cue& cue) {
  cue.HoldOpponent();
  cue.Opponent().StartState("Shoot");
  cue.Player().StartState("taunts");
  cue.Word().StartState("idle");
  if (const auto fall = kFalls.find(cue.Value2()); fall != kFalls.end())
    cue.Child(fall->first).StartState(fall->second);
}

void StageEvent(const Cue& cue) {
  if (cue.Value1() != "ending") return;
  cue.Mask1().StartState("boom");
  cue.Child("bsche").Hide();
}

const Show kShow{
    {"DodgeEvent", DodgeEvent},
    {"Schut Gun", SchutGun},
    {"Stage Event", StageEvent},
};

}  // namespace
