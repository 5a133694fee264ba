// One song's run through three flashbacks, each with its background, costume and place for the player.
#include "stage/BGcameraMove.h"
#include "stage/events/Show.h"

namespace {

// `position` and `scale` are applied in local space after the swap to `controller`. `side` goes to
// both camera fields, so either singer's turn uses the same value.
struct Costume {
  std::string_view controller;
  Vec2 position;
  float scale;
  int side = 1;  // -1 when the player stands on the left.
};

// An empty name is no change.
struct Scene {
  std::string_view hidden;
  std::string_view shown;
  std::string_view overlay;
  std::string_view icon;
  Costume costume;
};

const Costume kNormal{"bfTTNormal", {2.62f, -5}, 0.63f};
const Costume kDark{"bftt", {3.07f, -5.25f}, 1};
const Costume kFromBehind{"bfTTPerspective", {-2.65f, -4.67f}, 0.7f, -1};

// The keys are value 1 of the event. Each row hides the background that the row before it showed,
// so the steps have to come in this order: "flashPink" shows "pinkbg1", and "adiosFlashPink" hides
// it. A step that is skipped or moved leaves an earlier background on show.
const std::map<std::string_view, Scene> kScenes{
    {"flashPink", {"pinkbg", "pinkbg1", "", "", {"bfCar", {3.11f, -5.13f}, 0.63f}}},
    {"adiosFlashPink", {"pinkbg1", "pinkbg", "Canvas/pink", "", kNormal}},
    {"holaBlackPart", {"pinkbg", "blackbg", "", "blackTT", kDark}},
    {"holaGrey", {"blackbg", "graybg", "Canvas/gray", "grayGhost", kFromBehind}},
    {"flashGrey", {"graybg", "babybg", "", "grayBebe", {"bfCar", {2.21f, -4.23f}, 0.6f}}},
    {"adiosFlashGrey", {"babybg", "graybg2", "", "", {"bfCar", {2.21f, -4.08f}, 0.6f}}},
    {"vuelveGreyFlip", {"graybg2", "graybg", "", "grayGhost", kFromBehind}},
    {"holaBlackPartFlip", {"graybg", "blackbg2", "", "", {"bftt", {-3.07f, -5.25f}, 1, -1}}},
    {"holaMaroon", {"blackbg2", "maroonbg", "Canvas/maroon", "maroonTT", kNormal}},
    {"flashMaroon", {"maroonbg", "maroonbg2", "", "maroonTT", {"bflavaOld", {2.62f, -4.61f}, 0.63f}}},
    {"adiosFlashMaroon", {"maroonbg2", "maroonbg", "Canvas/maroon", "maroonTT", kNormal}},
    {"holaBlackFinal", {"maroonbg", "blackbg", "", "blackTT", kDark}},
};

// Fades in for 0.3 seconds and out for another 0.3. The overlay is captured by value because the
// second fade starts after this function has returned.
void Glimpse(const Actor& overlay) {
  overlay.FadeGroup(1, 0.3f).Then([overlay] { overlay.FadeGroup(0, 0.3f); });
}

void ChangeScene(const Cue& cue, const Scene& scene) {
  cue.Child(scene.hidden).Hide();
  cue.Child(scene.shown).Show();
  if (!scene.overlay.empty()) Glimpse(cue.Child(scene.overlay));
  if (!scene.icon.empty()) cue.HeadIcon(scene.icon);
  cue.Player().SwapToPlayer(scene.costume.controller);
  cue.Player()->SetLocalPosition({scene.costume.position, 0});
  cue.Player()->SetLocalScale(Vec3(scene.costume.scale));
  BGcameraMove::belongselfX = static_cast<float>(scene.costume.side);
  BGcameraMove::belongotherX = scene.costume.side;
}

void TripleKill(const Cue& cue) {
  const std::string& step = cue.Value1();
  if (step == "JumpscarePink") Glimpse(cue.Child("Canvas/pink"));
  // `ChangeScene` never touches the rotation, so the half turn given by "holaBlackPartFlip" lasts
  // until this step clears it.
  if (step == "holaMaroon") cue.Player()->SetLocalRotation(Vec3(0));
  // "JumpscarePink" and "FinalTessorinYUlvane" have no row, so they leave the costume and the icon
  // alone.
  if (const auto scene = kScenes.find(step); scene != kScenes.end()) ChangeScene(cue, scene->second);
  if (step == "holaBlackPartFlip") cue.Player()->SetLocalRotation({0, 180, 0});
  if (step == "FinalTessorinYUlvane") {
    cue.Post(GameSceneEvent::HudFade, 0);
    // This is the background that "holaBlackFinal" showed, so nothing from the table is left on
    // show after the last step.
    cue.Child("blackbg").Hide();
  }
}

const Show kShow{{"Triple Kill Events", TripleKill}};

}  // namespace
