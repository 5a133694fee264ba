/*
 * Runs the chart events that come as rows with a numeric type. RunLegacyStart picks a handler by
 * that number and passes on the row's names, and a number without a case does nothing.
 * RunLegacyEnd has work only for a mask that stays up. The handlers reach the stage through the
 * Cue, but write the head icons and the camera's follow flag directly, and that flag stays off
 * until the camera is reset for a song.
 */
#include "stage/events/LegacyEvents.h"

#include "engine/motion/animator/Animator.h"
#include "foundation/records/SongSet.h"
#include "play/display/GameDataUI.h"
#include "play/poses/DadFSM.h"
#include "stage/BGcameraMove.h"

namespace {

using enum GameSceneEvent;

// The values of a row's `eventtype`.
enum Type {
  kSwapAll = 1,
  kMask,
  kSwapOpponent,
  kShake,
  // The numbers come from the rows, so the gaps at 5 and 11 have to stay. A name put in between
  // would shift those after it to the wrong events.
  kBackground = 6,
  kAddObject,
  kPlayerState,
  kOpponentState,
  kLookAtOpponent,
  kCamera = 12
};

constexpr SongSet kLastingOpponentSongs{1074, 1075};
constexpr SongSet kLastingIconSongs{1074, 1075, 1079};
constexpr int kPlayerIconSong = 1075;
constexpr int kDistantOpponentSong = 1076;
// Whoever comes in, these songs show one icon.
const std::map<int, std::string_view> kFixedIcons{{1066, "blue2"}, {1083, "boxy-boo"}, {1084, "boxyboo2"}};

// Start and end both ask this, so a mask that was raised to stay is also the one that gets
// lowered.
bool HoldsItsMask(const Cue& cue) { return cue.Manager().songData.SongScene == "scene38"; }

void FlashMask(const Cue& cue, float alpha) {
  // Tests the handle first because Mask() throws without one, and a missing flash shouldn't stop
  // the swap that follows it.
  if (cue.Manager().Mask) cue.Mask().Fade(alpha, 0.3f).Then([cue] { cue.Mask().Fade(0, 0.1f); });
}

void Remove(const Actor& character) {
  character.Get<Animator>().SetController(nullptr);
  // The renderer holds its sprite apart from the animator, so both have to be cleared.
  character.SetSprite(nullptr);
}

void OtherPostion(const Cue& cue) {
  BGcameraMove::IsLeftRightMove = false;
  // Guarded by itself, so the background is still moved on a stage without an opponent.
  cue.Run([&] {
    cue.Opponent()->SetLocalScale(Vec3(0.5f));
    cue.Opponent()->SetLocalPosition({1.07f, -4.4f, -1});
  });
  cue.Background()->SetLocalPosition({1, -2.19f, 2});
}

void ChangeStartEvent(const Cue& cue, const std::string& player2) {
  const SongData& song = cue.Manager().songData;
  if (player2.empty() || player2 == "nobody") {
    // In these songs a row without a name leaves the opponent standing.
    if (kLastingOpponentSongs.Has(song)) return;
    GameDataUI::SpecialChangeHead("", false);
    return cue.Opponent().Get<Animator>().SetController(nullptr);
  }
  FlashMask(cue, 0.5f);
  Log::Info(" {}", player2);
  for (const auto& [name, controller] : cue.Manager().dadfsm->OtherEnemysController) Log::Info("{}", name);
  // An unknown name throws here, before the icon or any position has changed.
  cue.Opponent().SwapToOpponent(player2);

  const auto fixed = kFixedIcons.find(song.Id());
  if (!kLastingIconSongs.Has(song))
    cue.Run([&] { cue.HeadIcon(fixed == kFixedIcons.end() ? player2 : fixed->second); });
  if (song.Id() == kDistantOpponentSong) OtherPostion(cue);
}

void ChangeBfcontro(const Cue& cue, const std::string& bfname) {
  // An empty name means no change; "nobf" is what takes the player away.
  if (bfname.empty()) return;
  bfname == "nobf" ? Remove(cue.Player()) : cue.Player().SwapToPlayer(bfname);
  if (cue.Song() == kPlayerIconSong) GameDataUI::SpecialChangeSelfHead(bfname);
}

void ChangeGfcontro(const Cue& cue, const std::string& name) {
  // Any other name leaves the companion as it is.
  if (name == "nogf") Remove(cue.Companion());
}

void ChangeBgEvent(const Cue& cue) { FlashMask(cue, 0.6f); }

void ChangeBgMaskEvent(const Cue& cue) {
  // Unlike FlashMask, this fades to full and stays there until RunLegacyEnd fades it out.
  cue.Mask()->SetLayer(4);
  cue.Mask().Fade(1, 0.3f);
}

void ChangeBgReturnMaskEvent(const Cue& cue) {
  if (cue.Manager().Mask) cue.Mask().Fade(0, 0.3f);
}

void changeBackgroundEvent(const Cue& cue, const std::string& bgname) {
  const auto& table = cue.Manager().dadfsm->OtherEnemysBgGround;
  // Checked first so that the log names the background, which the exception from at() would not.
  if (!table.contains(bgname)) throw Error("the stage has no background \"{}\"", bgname);
  cue.Background().SetSprite(table.at(bgname));
}

void changeAddgroundEvent(const Cue& cue, const std::string& Objname) {
  Log::Info("{}", Objname);
  cue.Child(Objname).Show();
}

void ChangeBfAnimator(const Cue& cue, const std::string& animatorname) {
  cue.Player().SwitchState(animatorname);
}
void ChangeOTAnimator(const Cue& cue, const std::string& animatorname) {
  cue.Opponent().SwitchState(animatorname);
}
void ChangeCamer(const Cue& cue) { cue.Post(Note_Belong_Other); }

void CamerConllor(const Cue& cue, const std::string& name) {
  if (name == "CameraReturn") cue.Post(Camera_Return);
  if (name != "Add Camera Zoom") return;
  ChangeCamer(cue);
  // The camera zooms only for one that carries a value.
  cue.Post(Camera_Add);
}

}  // namespace

void RunLegacyStart(const Cue& cue, const SongData& row) {
  switch (row.eventtype) {
    case kSwapAll:
      // The opponent and the player are guarded separately, so a bad name for one doesn't keep the
      // others from changing. An error from the companion goes on to the caller.
      cue.Run([&] { ChangeStartEvent(cue, row.PlayerEnemy); });
      cue.Run([&] { ChangeBfcontro(cue, row.PlayerBF); });
      return ChangeGfcontro(cue, row.PlayerGF);
    case kMask: return HoldsItsMask(cue) ? ChangeBgMaskEvent(cue) : ChangeBgEvent(cue);
    case kSwapOpponent: return ChangeStartEvent(cue, row.PlayerEnemy);
    case kShake: return cue.Post(Shake);
    case kBackground: return changeBackgroundEvent(cue, row.assetsName);
    case kAddObject: return changeAddgroundEvent(cue, row.assetsName);
    case kPlayerState: return ChangeBfAnimator(cue, row.assetsName);
    case kOpponentState: return ChangeOTAnimator(cue, row.assetsName);
    case kLookAtOpponent: return ChangeCamer(cue);
    case kCamera: return CamerConllor(cue, row.assetsName);
  }
}

void RunLegacyEnd(const Cue& cue, const SongData& row) {
  if (row.eventtype == kMask && HoldsItsMask(cue)) ChangeBgReturnMaskEvent(cue);
}
