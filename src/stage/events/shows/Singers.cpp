// Swapping, animating and choosing the characters, which any chart may ask for.
#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "play/poses/DadFSM.h"
#include "play/poses/PlayerFSM.h"
#include "stage/BGcameraMove.h"
#include "stage/SpriteGlitchController.h"
#include "stage/events/Show.h"

namespace {

using Words = std::initializer_list<std::string_view>;

constexpr int kChangingIconSong = 1111;
constexpr int kParasiteSong = 1122;
constexpr int kCompanionIconSong = 1171;
constexpr int kTenSingerSong = 1218;

// Where the camera looks for the player's side, by song.
constexpr std::pair<int, float> kPlayerSideX[] = {{1213, 2}, {1214, -1}, {1215, 2},
                                                  {1216, 2}, {1218, 3},  {1219, 1.5f}};

struct Singer {
  std::string_view value;
  std::string_view child;
  float cameraX;
};

// Each row pairs a chart value with the child that sings for it and the camera x to use while that
// child is chosen. The values here and in `kPlayers` do not overlap, so one value can never pick a
// singer on both sides.
constexpr Singer kOpponents[] = {
    {"0", "ot", 3}, {"2", "ot2", 2.8f}, {"3", "ot3", 2.6f}, {"4", "ot4", 2.4f}, {"5", "ot5", 1.5f}};
constexpr Singer kPlayers[] = {
    {"1", "bf", 1.5f}, {"6", "bf2", 2.4f}, {"7", "bf3", 2.6f}, {"8", "bf4", 2.8f}, {"9", "bf5", 3}};

bool IsAny(std::string_view value, Words words) { return std::ranges::count(words, value) > 0; }

// The swap happens only for a name that `OtherEnemysController` holds. The icon and size changes
// below do not depend on that check, so they follow the name even when no swap takes place.
void ChangeOpponent(const Cue& cue) {
  const std::string& name = cue.Value2();
  if (cue.Manager().dadfsm->OtherEnemysController.contains(name)) cue.Opponent().SwapToOpponent(name);
  if (cue.Song() == kChangingIconSong) cue.HeadIcon(name);
  if (cue.Song() == kParasiteSong) {
    // The size is set again on each change in this song, so leaving "parasite" brings the opponent
    // back from 0.75 to 0.5.
    const float size = name == "parasite" ? 0.75f : 0.5f;
    cue.Opponent()->SetLocalScale({size, size, 0});
  }
}

void ChangeCharacter(const Cue& cue) {
  const std::string& side = cue.Value1();
  if (IsAny(side, {"2", "GF"})) cue.Companion().SwapToCompanion(cue.Value2());
  if (IsAny(side, {"0", "BF", "bf"})) cue.Player().SwapToPlayer(cue.Value2());
  if (IsAny(side, {"1", "dad", "Dad"})) ChangeOpponent(cue);
  // Lower-case "gf" is kept apart from "2" and "GF" because it alone can also change the icon.
  if (side != "gf") return;
  cue.Companion().SwapToCompanion(cue.Value2());
  if (cue.Song() == kCompanionIconSong) cue.HeadIcon("Jax");
}

void PlayAnimation(const Cue& cue) {
  const std::string &state = cue.Value1(), &target = cue.Value2();
  // The spelling matters here: "bf" rests the player before the state starts, while "BF" only
  // starts the state.
  if (target == "bf") cue.RestPlayer();
  if (IsAny(target, {"BF", "bf"})) cue.Player().StartState(state);
  if (IsAny(target, {"gf", "GF", "2"})) cue.Companion().StartState(state);
  if (!IsAny(target, {"dad", "Dad", "3", "Both"})) return;
  cue.HoldOpponent();
  if (target == "Both") cue.HoldSecondOpponent();
  cue.Opponent().StartState(state);
  if (target == "Both") cue.SecondOpponent().StartState(state);
}

void PlayAnimationOnOpponent(const Cue& cue) {
  cue.Opponent().SetSpeed(1);
  cue.Opponent().StartState(cue.Value2());
}

// Hands a side's singing to the one that value 1 names. False when it names none of that side.
template <class Machine>
bool Choose(const Cue& cue, std::span<const Singer> side) {
  // The search comes before any change, so a value that is not in this side's table leaves its
  // singers and the camera as they were.
  const auto chosen = std::ranges::find(side, cue.Value1(), &Singer::value);
  if (chosen == side.end()) return false;
  for (const Singer& singer : side) {
    // The addresses are compared, so exactly the row that was found is enabled and the rest of the
    // side is disabled. With value "3", "ot3" sings and the other four opponents stop.
    cue.Child(singer.child).Get<Machine>().SetEnabled(&singer == &*chosen);
    cue.Child(singer.child).SetSpeed(1);
  }
  BGcameraMove::belongselfX = chosen->cameraX;
  return true;
}

void CameraMovement(const Cue& cue) {
  // This must run before the choice below, because `Choose` overwrites the same field. In song
  // 1218 value "7" first gives 3 and then 2.6, the x of "bf3". A song without a row here keeps the
  // x it had.
  for (const auto& [song, x] : kPlayerSideX) {
    if (cue.Song() == song) BGcameraMove::belongselfX = x;
  }
  const bool hasTen = cue.Song() == kTenSingerSong;
  // In song 1218 value 1 names a single singer, and the side follows from the table that holds it.
  // In other songs only "0" and "1" count, and any other value posts nothing.
  if (hasTen ? Choose<DadFSM>(cue, kOpponents) : cue.Value1() == "0")
    cue.Post(GameSceneEvent::Note_Belong_Other);
  if (hasTen ? Choose<PlayerFSM>(cue, kPlayers) : cue.Value1() == "1")
    cue.Post(GameSceneEvent::Note_Belong_Self);
}

void GlitchPlayer(const Cue& cue) {
  const Ref<Material>& material = cue.Player().Get<SpriteRenderer>().material;
  // The material is replaced only when another one, or none, is in place, so repeated cues keep
  // the one already set. The switch below is applied each time, and any value but "true" turns the
  // glitch off.
  if (!material || material->Name() != "SpriteNoise2D") cue.Player().SetMaterial("BG/shader/SpriteNoise2D");
  cue.Player().Get<SpriteGlitchController>().SetGlitchOn(cue.Value1() == "true");
}

// Undoes the one-at-a-time rule of `Choose` by enabling both machines' singers on all ten
// children. The camera is left alone, and the next choice on a side narrows that side to one
// again.
void LetAllSing(const Cue& cue) {
  for (const Singer& singer : kOpponents) cue.Child(singer.child).Get<DadFSM>().SetEnabled(true);
  for (const Singer& singer : kPlayers) cue.Child(singer.child).Get<PlayerFSM>().SetEnabled(true);
}

const Show kShow{
    {"FSM-all", LetAllSing},
    {"Paradox Force Glitches", GlitchPlayer},
    {"Change Character", ChangeCharacter},
    {"Play Animation", PlayAnimation},
    {"Play Animationot", PlayAnimationOnOpponent},
    {"Camera Movement", CameraMovement},
};

}  // namespace
