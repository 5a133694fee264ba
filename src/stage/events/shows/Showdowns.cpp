// The pair of opponents, the defeat, the pink show and the finale.
#include "play/poses/DadFSM.h"
#include "stage/BGcameraMove.h"
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

// Directs shows with two opponents, the defeat, the pink show and the finale. Handlers choose a
// step from Value1, change actors and masks directly, and post camera or HUD requests as
// notifications. Several steps come in pairs that undo each other, notably through Camera_Deep and
// BGcameraMove::belongselfX, so dropping one cue leaves its counterpart's setting in force.
// Scenery for flashbacks comes from the sprite list on an opponent's DadFSM.
constexpr int kFadingDefeatSong = 1151;

// From the next frame, so that both have taken the idle request by then.
void LetSing(const Cue& cue, bool first, bool second) {
  // Copies the cue and both flags, since the body runs after this function has returned.
  cue.After(0, [=] {
    cue.SecondOpponent().Get<DadFSM>().SetEnabled(second);
    cue.Opponent().Get<DadFSM>().SetEnabled(first);
  });
}

void OpponentTwo(const Cue& cue) {
  // Comes before the value check, so even an unknown value rests the opponent, though it changes
  // neither icon nor singer.
  cue.RestOpponent();
  const bool second = cue.Value1() == "1";
  if (!second && cue.Value1() != "0") return;
  cue.HeadIcon(second ? "blackdk" : "white");
  LetSing(cue, !second, second);
}

void BothOpponents(const Cue& cue) {
  cue.RestOpponent();
  if (cue.Value1() == "1") cue.HeadIcon("whiteblack");
  // "0" silences both and all other values let both sing, but only "1" changes the icon.
  LetSing(cue, cue.Value1() != "0", cue.Value1() != "0");
}

const Ref<Sprite>& Scenery(const Actor& opponent, std::size_t entry) {
  const auto& sprites = opponent.Get<DadFSM>().BgGround;
  // Entries count from 0, so a list of two sprites accepts 0 and 1 and fails on 2. The error names
  // the opponent whose list is too short.
  if (entry >= sprites.size()) throw Error("\"{}\" has no background {}", opponent->Name(), entry);
  return sprites[entry];
}

// Runs once the mask is at full alpha, so the instant changes happen behind it before it fades
// away in 0.5 seconds.
void CutToRed(const Cue& cue) {
  cue.Opponent().Fade(0, 0);
  cue.Background().Tint(kBlack, 0);
  cue.Mask().Fade(0, 0.5f);
  cue.Mask1().Hide();
  cue.Mask2().Show();
  cue.Player().SwapToPlayer("BF_Defeat_Nomal");
}

void DoubleKill(const Cue& cue) {
  const std::string& step = cue.Value1();
  if (step == "darken") {
    cue.Mask1().Hide();
    BGcameraMove::belongselfX = 2;
    cue.Background().Fade(0, 0);
    cue.SecondOpponent().Fade(0, 0);
    cue.Opponent().Fade(0, 0);
    cue.Post(Camera_Deep, -10);
  } else if (step == "airship") {
    // "darken" has already taken the background to alpha 0, so the new sprite is set unseen and
    // then rises to 0.3. "brighten" later puts entry 0 back.
    cue.Background().SetSprite(Scenery(cue.SecondOpponent(), 1));
    cue.Background().Fade(0.3f, 3);
  } else if (step == "brighten") {
    BGcameraMove::belongselfX = 1;
    cue.SecondOpponent().Fade(1, 0);
    cue.Opponent().Fade(1, 0);
    cue.Mask1().Show();
    cue.Background().SetSprite(Scenery(cue.SecondOpponent(), 0));
    cue.Background().Fade(1, 0.1f);
    cue.Post(Note_Belong_O);
  } else if (step == "gonnakill") {
    cue.Mask().Fade(1, 0.2f).Then([cue] { CutToRed(cue); });
  } else if (step == "kill") {
    cue.Post(RedToBlack, 0);
  }
}

void DefeatFade(const Cue& cue) {
  // In this song the values are turned round, "0" posting 1 and "1" posting 0, and nothing else
  // happens. Other songs ignore Value1.
  if (cue.Song() == kFadingDefeatSong) {
    if (cue.Value1() == "0") cue.Post(BgFade, 1);
    if (cue.Value1() == "1") cue.Post(BgFade, 0);
    return;
  }
  cue.Background().Show();
  cue.Post(Camera_MOVEX, 0);
  cue.Post(Camera_Deep, 15);
}

void DefeatRetro(const Cue& cue) {
  if (cue.Value1() == "0") {
    cue.Background().Hide();
    cue.Post(Camera_Deep, -15);
  } else if (cue.Value1() == "1") {
    cue.Background().Show();
    cue.Post(Camera_Deep, 15);
    cue.Opponent().SwapToOpponent("black");
    cue.Player().SwapToPlayer("BF_Defeat_Scared");
  }
}

void EndInBlack(const Cue& cue, float depth) {
  cue.Post(Camera_Deep, depth);
  cue.Post(RedToBlack, 0);
}

// Every value but "1" closes the toggle.
void PinkToggle(const Cue& cue) {
  if (cue.Value1() == "1") {
    cue.Post(SceneUIMaskStart, 0);
    cue.Mask().Fade(1, 0.2f);
    cue.StageCanvas().Show();
  } else {
    cue.StageCanvas().Hide();
    cue.Post(SceneUIMaskCloss, 0);
    cue.Mask().Fade(0, 0.2f);
  }
}

void PinkBlack(const Cue& cue) {
  cue.Post(Camera_MOVEX, 0);
  cue.Post(HudFade, 0);
  for (const char* singer : {"bf", "ot", "gf"}) cue.Child(singer).Fade(0.1f, 0.2f);
  cue.Child("bg2").Hide();
  cue.Child("bg3").Show();
  cue.Post(Camera_Deep, -7);
}

void PinkEnd(const Cue& cue) {
  // The grey tint is set to loop three times before black follows.
  cue.Mask1().Tint(kGrey, 0.1f).Loops(3).Then([cue] { cue.Mask1().Tint(kBlack, 0.1f); });
}

void FinaleFlashback(const Cue& cue) {
  const std::string& step = cue.Value1();
  // Capturing by reference works because this is called only before the handler returns.
  const auto recall = [&](std::size_t entry) { cue.Child("bg3").SetSprite(Scenery(cue.Opponent(), entry)); };
  if (step == "moog") {
    recall(0);
    cue.Child("bg3").Fade(0.5f, 0.5f);
  } else if (step == "toog" || step == "doog") {
    // Only the sprite changes; bg3 is visible here because "moog" faded it to 0.5.
    recall(step == "toog" ? 1 : 2);
  } else if (step == "flash") {
    // Grey for 0.5, red for 0.1 and a fade of 0.3 make 0.9 seconds in all. bg3 is gone after 0.2,
    // during the grey.
    cue.Mask().Tint({0.8f, 0.8f, 0.8f, 0.8f}, 0.5f).Then([cue] {
      cue.Mask().Tint({0.9f, 0, 0, 0.9f}, 0.1f).Then([cue] { cue.Mask().Fade(0, 0.3f); });
    });
    cue.Child("bg3").Fade(0, 0.2f);
  }
}

void FinaleDrop(const Cue& cue) {
  if (cue.Value1() == "0") {
    cue.Child("bg5").Show();
    cue.Post(Camera_Deep, -60);
    BGcameraMove::belongselfX = 3;
    cue.Opponent()->SetLocalScale(Vec3(1));
    cue.Stage().MoveX(1.5f, 0.2f);
    cue.Post(FinaleOtherHead);
  } else if (cue.Value1() == "1") {
    // Posts the opposite depth and resets belongselfX, but bg5, the opponent's scale and the
    // shifted stage stay as "0" left them.
    cue.Post(Camera_Deep, 60);
    BGcameraMove::belongselfX = 1;
  }
}

const Show kShow{
    {"Opponent Two", OpponentTwo},
    {"Both Opponents", BothOpponents},
    {"Double Kill Events", DoubleKill},
    {"Defeat Fade", DefeatFade},
    {"Defeat Retro", DefeatRetro},
    {"DefeatEnd", [](const Cue& cue) { EndInBlack(cue, -15); }},
    {"pink toggle", PinkToggle},
    {"pink Black", PinkBlack},
    {"pink End", PinkEnd},
    {"Finale Flashback Change", FinaleFlashback},
    {"Finale Drop", FinaleDrop},
    {"Finale End", [](const Cue& cue) { EndInBlack(cue, -60); }},
};

}  // namespace
