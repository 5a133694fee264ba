// Short shows that change a stage's lights, rooms and props, or direct its camera.
#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "stage/BGcameraMove.h"
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

// Changes lights, rooms and props for several short shows and directs the camera in some of them.
// Room changes are driven by the table below, light changes by a few fade helpers that the event
// table calls with different strengths and times. Camera cues post notifications and sometimes set
// BGcameraMove::IsLeftRightMove, which stays as set until another cue changes it.
constexpr Color kGreen{0, 1, 0, 1};

// What a room leaves out stays where it is.
struct Room {
  // Serves three ends: it is matched as text against Value1, names the background to show and,
  // less one, the background to hide.
  int number;
  // Only the height; StandAt keeps the singer's x and sets z to 0.
  std::optional<float> opponentY;
  std::optional<float> playerY;
  std::optional<Vec3> companion;
};

// Starts at 2 because each change hides the room before it, so bg1 has no row and cannot be
// returned to this way. Value "4" hides bg3, shows bg4 and moves the companion, while both singers
// stay put.
const Room kRooms[] = {
    {2, -3.14f, -3.06f, Vec3(-0.52f, -1.416f, 0)},
    {3, -2.28f, -2.25f, Vec3(-2.67f, 1.32f, 0)},
    {4, {}, {}, Vec3(3.52f, 0.47f, 0)},
    {5, -3.36f, -3.33f, Vec3(-0.5f, -1.3f, 0)},
    {6, -2.82f, -2.79f, {}},
};

void StandAt(const Actor& singer, float y) { singer->SetLocalPosition({singer->LocalPosition().x, y, 0}); }

void ChangeRoom(const Cue& cue) {
  for (const Room& room : kRooms) {
    if (cue.Value1() != std::to_string(room.number)) continue;
    // Only the direct predecessor is hidden. Going from room 2 straight to 5 hides bg4 and leaves
    // bg2 showing.
    cue.Child(fmt::format("bg{}", room.number - 1)).Hide();
    cue.Child(fmt::format("bg{}", room.number)).Show();
    if (room.opponentY) StandAt(cue.Opponent(), *room.opponentY);
    if (room.playerY) StandAt(cue.Player(), *room.playerY);
    if (room.companion) cue.Companion()->SetLocalPosition(*room.companion);
  }
}

void FadeSolo(const Cue& cue, float light, float gloom) {
  cue.Child("bflight").Fade(light, 0.5f);
  cue.Mask2().Fade(gloom, 0.5f);
}

void FadeLights(const Cue& cue, float alpha, float seconds) {
  for (const char* name : {"bflight", "otlight"}) cue.Child(name).Fade(alpha, seconds);
}

// The singers' lights are up after 1.5 seconds, while Mask2 takes 4 to reach 0.4.
void LightDuet(const Cue& cue) {
  FadeLights(cue, 0.7f, 1.5f);
  cue.Mask2().Fade(0.4f, 4);
}

void EndDuet(const Cue& cue) {
  FadeLights(cue, 0, 0.2f);
  cue.Mask2().Fade(0, 0.5f);
}

void AuroraJumpscare(const Cue& cue) {
  // Kept as an Action because it serves both as a follow-up and as a direct call. "false" raises
  // the canvas for 0.5 seconds and then drops it; any other value only drops it.
  const Action fadeOut = [cue] { cue.StageCanvas().FadeGroup(0, 0.1f); };
  cue.Value1() == "false" ? cue.StageCanvas().FadeGroup(1, 0.5f).Then(fadeOut) : fadeOut();
}

void FreeCamera(const Cue& cue) {
  BGcameraMove::IsLeftRightMove = true;
  cue.Post(Note_Belong_O);
}

// The hold lasts until FreeCamera sets the flag again.
void HoldCameraOnOpponent(const Cue& cue) {
  cue.Post(Note_Belong_Other);
  BGcameraMove::IsLeftRightMove = false;
}

void FoundCamera(const Cue& cue) {
  if (cue.Value1() == "0") cue.Post(Note_Belong_Self);
  if (cue.Value1() == "1") cue.Post(Note_Belong_Other);
  if (cue.Value1() == "2") cue.Post(Camera_MOVEX, 0);
}

void ZoomWithFlash(const Cue& cue) {
  cue.Post(Camera_Extra, 0.1f);
  cue.Mask2().Flash(kWhite, 0.05f, 0.05f);
}

void TurnGreen(const Cue& cue) {
  // Clears the white that Green_next puts on the mask, so that cue should come first if the change
  // to bg1 is to be covered.
  cue.Mask().Tint(kClear, 0.3f);
  cue.Background().Hide();
  cue.Child("bg1").Show();
  cue.Player().Get<SpriteRenderer>().SetColor(kGreen);
  cue.Opponent().Get<SpriteRenderer>().SetColor(kGreen);
}

void StartRotten(const Cue& cue) {
  cue.Stage().MoveY(0, 2);
  cue.Stage().Scale(1, 3);
}

void RottenSilhouette(const Cue& cue) {
  const bool dark = cue.Value1() == "a";
  // Only "a" and "b" act: "a" shows Mask2 and blackens both singers, "b" hides it and turns them
  // white.
  if (!dark && cue.Value1() != "b") return;
  cue.Mask2().Show(dark);
  cue.Opponent().Tint(dark ? kBlack : kWhite, 0.5f);
  cue.Player().Tint(dark ? kBlack : kWhite, 0.5f);
}

const Show kShow{
    {"Aurora Jumpscare", AuroraJumpscare},
    {"dropcake", [](const Cue& cue) { cue.Child("dropcake").Show(); }},
    {"hidecake", [](const Cue& cue) { cue.Child("dropcake").Hide(); }},
    {"blee", [](const Cue& cue) { cue.Child("blee").Tint(kWhite, 0.5f); }},
    {"mabbo_light1", [](const Cue& cue) { FadeSolo(cue, 0.7f, 0.4f); }},
    {"mabbo_light1_hide", [](const Cue& cue) { FadeSolo(cue, 0, 0); }},
    {"mabbo_light2", LightDuet},
    {"mabbo_light3", [](const Cue& cue) { FadeLights(cue, 0.7f, 0.2f); }},
    {"mabbo_light2_hide", [](const Cue& cue) { FadeLights(cue, 0, 1); }},
    {"mabbo_light3_hide", EndDuet},
    {"changeroom", ChangeRoom},
    {"repro_enough", [](const Cue& cue) { cue.Post(Note_Belong_Focusother, 40); }},
    {"repro_enough_0", FreeCamera},
    {"repro_enough_1", HoldCameraOnOpponent},
    {"20251230endbg", [](const Cue& cue) { cue.Mask().Tint(kBlack, 0.7f); }},
    {"fire", [](const Cue& cue) { cue.Child("fire").Show(cue.Value1() == "1"); }},
    {"Marvok's zoom REL", ZoomWithFlash},
    {"Green_next", [](const Cue& cue) { cue.Mask().Tint(kWhite, 0.2f); }},
    {"Green_1x", TurnGreen},
    {"start_rotten", StartRotten},
    {"badapplelolrotten", RottenSilhouette},
    {"playtime_FoundCamera", FoundCamera},
};

}  // namespace
