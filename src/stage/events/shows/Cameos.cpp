// Short scenes of single songs: guests who drop in, camera locks, blackouts and exits.
#include "engine/io/Bundle.h"
#include "engine/media/sound/AudioSource.h"
#include "foundation/data/DataManager.h"
#include "play/flow/SoundManager.h"
#include "stage/events/Show.h"

namespace {

using enum GameSceneEvent;

// Each function here answers one event name from the table at the end, and most read Value1 and
// Value2 as exact words, so an unknown word usually does nothing. Effects reach the stage either
// through the cue's actors or as posted game events. Steps in one function start together unless
// chained with Then, and chained steps copy what they need because the function has returned by
// the time they run.
void LightsDown(const Cue& cue) {
  cue.Mask().Tint(kBlack, 0.5f);
  cue.Opponent().SwapToOpponent("meangus");
}

// A value that names a child of Canvas/WTF/ shows that picture; one that doesn't brings back the
// display and the plain background. The value "die" then goes on to the steps below, whichever
// branch ran, and its HudFade of 0 is posted last.
void Outburst(const Cue& cue) {
  // An empty value names "Canvas/WTF/" itself.
  if (const std::string picture = "Canvas/WTF/" + cue.Value1(); cue.Has(picture)) {
    cue.Child(picture).Show();
  } else {
    cue.Post(HudFade, 1);
    cue.Mask().Tint(kClear, 1);
    cue.Child("Canvas/bg").Show();
  }
  if (cue.Value1() != "die") return;
  cue.Opponent()->SetLocalScale(Vec3(0.7f));
  cue.Player()->SetLocalPosition({1.3f, -4, 0});
  cue.Opponent()->SetLocalPosition({-1.69f, -4, 0});
  cue.Opponent()->SetLocalRotation({0, 180, 0});
  cue.Child("Canvas/bg").Show();
  cue.Post(RedToBlack, 0);
  cue.Post(HudFade, 0);
}

// Value1 must be "in". Value2 "dad" moves the camera to -2.5 and an empty one to 2.5; another name
// posts nothing, which lets LockInVoting add a case of its own.
void LockOnSinger(const Cue& cue, float fieldOfView) {
  const bool opponent = cue.Value2() == "dad";
  if (cue.Value1() != "in" || (!opponent && !cue.Value2().empty())) return;
  cue.Post(CameraThing, fieldOfView);
  cue.Post(Camera_MoveToIn, opponent ? -2.5f : 2.5f);
}

// LockOnSinger ignores "closs", so that value changes only CameraThing to 70 and leaves the
// camera's place alone.
void LockInVoting(const Cue& cue) {
  LockOnSinger(cue, 40);
  if (cue.Value1() == "in" && cue.Value2() == "closs") cue.Post(CameraThing, 70);
}

// An empty Value1 is the release: the camera goes back to 0 and CameraThing to 70.
void LockInWho(const Cue& cue) {
  if (!cue.Value1().empty()) return LockOnSinger(cue, 53);
  cue.Post(Camera_MoveToIn, 0);
  cue.Post(CameraThing, 70);
}

void TurbulenceEnding(const Cue& cue) {
  cue.Opponent().Rotate({0, 0, 1500}, 1);
  cue.Opponent().MoveX(20, 1.3f);
}

// An empty value counts as "off".
void VictoryDarkness(const Cue& cue) {
  if (cue.Value1() == "on") cue.Mask().Tint(kBlack, 0.2f);
  if (cue.Value1() == "off" || cue.Value1().empty()) cue.Mask().Tint(kClear, 0.2f);
}

// The guest keeps its height, while its depth is set to 0.
void StandAt(const Actor& guest, float x) { guest->SetLocalPosition({x, guest->LocalPosition().y, 0}); }

// The Mid names only show a guest where it stands, while pobraRight and pobraLeft also place a
// pair at 1.5 and -1.5. The second guest of pobraRight, and pobra in pobraLeft, are moved but not
// shown, so an earlier cue has to have brought them out.
void GuestEnters(const Cue& cue, std::string_view who) {
  if (who == "pobraMid" || who == "pobraRight") cue.Child("pobra").Show();
  if (who == "vrelMid" || who == "vrel") cue.Child("vrel").Show();
  if (who == "pobraRight") {
    StandAt(cue.Child("pobra"), 1.5f);
    StandAt(cue.Child("vrel"), -1.5f);
  } else if (who == "pobraLeft") {
    cue.Child("zulm").Show();
    StandAt(cue.Child("pobra"), -1.5f);
    StandAt(cue.Child("zulm"), 1.5f);
  }
}

// Value2 "show" brings guests in and an empty one sends them off; other words do neither.
void VictoryGuest(const Cue& cue) {
  const std::string& who = cue.Value1();
  if (cue.Value2() == "show") GuestEnters(cue, who);
  if (!cue.Value2().empty()) return;
  if (who == "pobraMiddle" || who == "pobraRight" || who == "pobraLeft") cue.Child("pobra").Hide();
  if (who == "vrel" || who == "zulm") cue.Child(who).Hide();
}

void Charles(const Cue& cue) {
  cue.Post(CameraThing, 0);
  cue.Opponent().MoveX(-1.5f, 1.3f);
}

void EllieDrop(const Cue& cue) {
  cue.HoldSecondOpponent();
  cue.Post(Note_Belong_Other);
  cue.SecondOpponent().Tint(kWhite, 0);
  cue.SecondOpponent().StartState("Enter");
}

// The mask is grey after 0.3 seconds and fully black after 1.1.
void EllieBoom(const Cue& cue) {
  cue.Post(Shake);
  cue.Mask1().StartState("Enter");
  cue.Mask().Tint(kGrey, 0.3f).Then([cue] { cue.Mask().Tint(kBlack, 0.8f); });
}

// The singer blinks to half alpha for four loops of 0.3 seconds, and only then fades out while its
// width goes to the given scale and its height to nothing. The actor is captured by value, since
// the caller's own is gone by then.
void BeamAway(const Actor& singer, float width) {
  singer.Fade(0.5f, 0.3f).Loops(4, Loop::BackAndForth).Then([singer, width] {
    singer.Fade(0, 1);
    singer.ScaleX(width, 1);
    singer.ScaleY(0, 1);
  });
}

void ArmedEnd(const Cue& cue) {
  BeamAway(cue.Companion(), 1.5f);
  BeamAway(cue.Player(), 1.2f);
}

struct Backdrop {
  std::string_view shown;
  std::vector<std::string_view> hidden;
};

// The backdrop shown first, then the others hidden, in this order.
const std::map<std::string, Backdrop, std::less<>> kBackdrops{
    {"0", {"bgblue", {"bgred", "bglou", "bgblack"}}},
    {"1", {"bgred", {"bglou", "bgblue", "text1", "bgblack"}}},
    {"2", {"bgblack", {"bgred", "bglou", "bgblue"}}},
    {"3", {"bglou", {"bgred", "bgblue", "bgblack"}}},
};

// Value "1" also hides text1, the child that the event "Identity Crisis line" shows. An unknown
// value leaves the stage as it is.
void IdentityCrisis(const Cue& cue) {
  const auto backdrop = kBackdrops.find(cue.Value1());
  if (backdrop == kBackdrops.end()) return;
  cue.Child(backdrop->second.shown).Show();
  for (const std::string_view child : backdrop->second.hidden) cue.Child(child).Hide();
}

void TuesdayBlast(const Cue& cue) {
  cue.Post(Camera_Deep, 15);
  const SongData& song = cue.Manager().songData;
  const auto bundle = DataManager::ABDic_music.find(song.MusicKey());
  // The camera event has been posted by now, so a bundle that isn't open costs only the sound.
  if (bundle == DataManager::ABDic_music.end())
    throw Error("the bundle {} is not open", song.MusicBundleName());
  // The new clip takes the place of the one this source held, and nothing here puts the old one
  // back.
  AudioSource& vocals = *SoundManager::instance->GameAudio;
  vocals.SetClip(bundle->second->Load<AudioClip>("soundTuesday.ogg"));
  vocals.playOnEnable = false;
  vocals.SetVolume(1);
  vocals.Play();
}

// Only "2" takes the display away as well. The masks stay up, as no value here hides them.
void WhoBuzz(const Cue& cue) {
  if (cue.Value1().empty()) cue.Mask().Show();
  if (cue.Value1() == "1") cue.Mask1().Show();
  if (cue.Value1() != "2") return;
  cue.Post(HudFade, 0);
  cue.Mask2().Show();
}

void Jumpscare(const Cue& cue) {
  if (cue.Value1() == "one") cue.Post(BgShake, 1);
  if (cue.Value1() == "zero") cue.Post(BgShake, 0);
}

// The keys must match the chart's names letter for letter. They share one map with the other
// shows, and inserting a key that is already there keeps the earlier entry.
const Show kShow{
    {"Lights Down O2", LightsDown},
    {"WTF O2", Outburst},
    {"WTFEND", [](const Cue& cue) { cue.Child("Canvas/WTF").Hide(); }},
    {"Cam lock in Voting Time", LockInVoting},
    {"Cam lock in Who", LockInWho},
    {"Turbulence Ending", TurbulenceEnding},
    {"Victory Darkness", VictoryDarkness},
    {"Show Victory Guy", VictoryGuest},
    {"charles", Charles},
    {"Ellie Drop", EllieDrop},
    {"Ellie Boom", EllieBoom},
    {"Armed End", ArmedEnd},
    {"Identity Crisis line", [](const Cue& cue) { cue.Child("text1").Show(); }},
    {"Identity Crisis Events", IdentityCrisis},
    {"tuesdayblast", TuesdayBlast},
    {"Who Buzz", WhoBuzz},
    {"MonosusJumpscare", Jumpscare},
};

}  // namespace
