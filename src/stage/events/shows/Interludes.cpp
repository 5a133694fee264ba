// Videos in and after a song, and the shows that are built around them.
#include "engine/render/SpriteRenderer.h"
#include "foundation/records/SaveData.h"
#include "play/flow/SongEvents.h"
#include "play/stage/StoryData.h"
#include "stage/BGcameraMove.h"
#include "stage/events/Show.h"
#include "stage/props/objmove.h"

namespace {

// Runs the videos in and after a song and the scripted scenes around them. The table at the end
// ties event names to handlers, which mostly choose a step by comparing Value1 or Value2 as text,
// so an unmatched value usually does nothing. No handler remembers earlier steps: progress lives
// in the stage objects and in BGcameraMove::IsLeftRightMove. StartVideo clears that flag and
// StopVideo sets it again, so a started video needs its stop cue before the flag returns.
constexpr Vec3 kAtVictim{1, -3.37f, 0};
// Differs from kAtVictim only in x, so stepping up and going home is a shift of 3.42 along one
// axis.
constexpr Vec3 kAtHome{-2.42f, -3.37f, 0};

void EndMovie(const Cue& cue) {
  // Outside the other story mode the cue ends here, before the clip list is even looked at.
  if (!SaveData::Instance().IsOtherStoryMode) return;
  const auto& clips = cue.Companion()->GetInParents<StoryData>().videoClips;
  // The ending is the second clip, index 1, so a list with a single clip must fail here rather
  // than be read past its end.
  if (clips.size() < 2) throw Error("the stage has no ending video");
  VideoBus::PostNotification(GameSceneEvent::PlayVideo, &cue.Manager(), clips[1]);
}

void Spectral(const Cue& cue) {
  if (cue.Value1() == "1") {
    for (int light = 1; light <= 6; ++light)
      cue.Child(fmt::format("bg/light{}", light)).Get<objmove>().PosXanim = true;
  }
  if (cue.Value1() == "2") cue.Opponent().SwapToOpponent("retro-end-notint-1");
  if (cue.Value1() == "3") cue.Mask().Tint(kWhite, 0.5f);
}

void Flood(const Cue& cue) {
  for (const char* water : {"bg/water0", "bg/water1", "bg/water2"}) cue.Child(water).Show();
  cue.Background().Get<objmove>().PosYanim = true;
}

void Sink(const Actor& actor) {
  actor.Get<objmove>().PosYanim = false;
  actor.Get<SpriteRenderer>().sortingLayer = 0;
  actor.SetOrder(-5);
  actor.MoveY(-7.2f, 2);
}

void Apocalyptro(const Cue& cue) {
  if (cue.Value1() == "1") Flood(cue);
  // Undoes only the background's movement; the three water objects from step "1" stay shown.
  if (cue.Value1() == "2") cue.Background().Get<objmove>().PosYanim = false;
  if (cue.Value1() == "3") Sink(cue.Opponent());
  if (cue.Value1() == "4") EndMovie(cue);
}

void StartVideo(const Cue& cue) {
  cue.Post(GameSceneEvent::Camera_MoveToIn, 0);
  BGcameraMove::IsLeftRightMove = false;
  cue.PlayStageVideo(0);
}

void HideVideo(const Cue& cue) {
  cue.Child("Quad").Hide();
  cue.Child("VideoMask").Hide();
}

void StopVideo(const Cue& cue) {
  BGcameraMove::IsLeftRightMove = true;
  HideVideo(cue);
}

// Every Value2 other than "1", an empty one included, counts as a stop.
void VideoIn(const Cue& cue) { cue.Value2() == "1" ? StartVideo(cue) : StopVideo(cue); }

void TerEvents(const Cue& cue) {
  if (cue.Value1() == "startTransitionFade") StartVideo(cue);
  if (cue.Value1() == "startTransitionend") StopVideo(cue);
}

// Nothing here leaves the walk state when the move ends. Charlie gets "idle" from a separate
// turn_Charlie cue with "1".
void WalkIn(const Actor& walker) {
  walker.Show();
  walker.SwitchState("walk");
  walker.MoveX(2, 1.2f);
}

void TurnCharlie(const Cue& cue) {
  if (cue.Value1() == "0") WalkIn(cue.Child("Charlie"));
  if (cue.Value1() == "1") cue.Child("Charlie").SwitchState("idle");
}

void BlinkToBlack(const Cue& cue) { cue.Mask().Flash(kBlack, 0.3f, 0.3f); }

void Die(const Cue& cue, std::string_view walker) { cue.Child(walker).SwitchState("die"); }

void PlaceOpponent(const Cue& cue, Vec3 at) { cue.Opponent()->SetLocalPosition(at); }

void ClearAway(const Cue& cue, std::string_view walker) {
  cue.Child(walker).Hide();
  PlaceOpponent(cue, kAtHome);
  BlinkToBlack(cue);
}

// The opponent steps up to Charlie before he falls, but to Elliot only once he has fallen.
void Progress(const Cue& cue) {
  // Steps 0-1 belong to Charlie, 2-4 to Daisy and 5-7 to Elliot. Their order is not checked, so it
  // depends on the cues. Daisy dies without the opponent being moved, whereas for Charlie he goes
  // to x 1 in step "0" and back to -2.42 in step "1".
  const std::string& step = cue.Value2();
  if (step == "0") {
    PlaceOpponent(cue, kAtVictim);
    Die(cue, "Charlie");
    BlinkToBlack(cue);
  }
  if (step == "1") ClearAway(cue, "Charlie");
  if (step == "2") WalkIn(cue.Child("Daisy"));
  if (step == "3") {
    Die(cue, "Daisy");
    BlinkToBlack(cue);
  }
  if (step == "4") ClearAway(cue, "Daisy");
  if (step == "5") WalkIn(cue.Child("Elliot"));
  if (step == "6") {
    Die(cue, "Elliot");
    PlaceOpponent(cue, kAtVictim);
    BlinkToBlack(cue);
  }
  if (step == "7") ClearAway(cue, "Elliot");
}

void Reposition(const Cue& cue) {
  // HideVideo rather than StopVideo: the video goes, but IsLeftRightMove keeps the false that
  // "changeStage" gave it.
  HideVideo(cue);
  cue.Mask().Tint(kClear, 1);
  cue.Child("bg1").Show();
  cue.Child("bg1")->SetLocalPosition({22.56f, -0.65f, 0});
  cue.Opponent()->SetLocalPosition({-1.32f, -3.37f, 0});
  cue.Opponent()->SetLocalScale(Vec3(0.6f));
  cue.Player()->SetLocalPosition({1.33f, -3.27f, -0.1f});
  cue.Companion().Hide();
  cue.Background().Hide();
}

void LockEvents(const Cue& cue) {
  if (cue.Value1() == "progressDstage") Progress(cue);
  if (cue.Value1() == "lightsOut") cue.Mask().Tint(kBlack, 0.3f);
  if (cue.Value1() == "changeStage") StartVideo(cue);
  if (cue.Value1() == "reposition") Reposition(cue);
}

const Show kShow{
    {"2025916endmovie", EndMovie}, {"spectral_", Spectral},          {"apocalyptro_", Apocalyptro},
    {"gauche_VideoIn", VideoIn},   {"eva_VideoIn", VideoIn},         {"Ter_Song Events", TerEvents},
    {"turn_Charlie", TurnCharlie}, {"lock_Song Events", LockEvents},
};

}  // namespace
