/*
 * Turns song and chart events into camera motion. Awake subscribes to three buses: a song message
 * runs Reset, which stores the song id and scene and sets the starting view, and the scene and
 * float events then start tweens on the camera or its object. Timed changes of the field of view
 * go through ZoomTo, those of the orthographic size through SizeTo. The static side fields can be
 * written from outside the class, so Reset sets them anew for each song.
 */
#include "stage/BGcameraMove.h"

#include <map>

#include "engine/render/Camera.h"
#include "foundation/records/SongSet.h"
#include "play/flow/SongEvents.h"

namespace {

constexpr SongSet kWideSongs{1095, 1098, 1110, 1111, 1176, 1196};
// Their charts set the field of view themselves.
constexpr SongSet kFreeZoomSongs{1109, 1127};
constexpr SongSet kFarPlayerSongs{{1238, 1245}};
constexpr SongSet kGentlePulseSongs{{1180, 1183}};
// These stages frame both singers at once, so the camera stays put.
constexpr SongSet kFixedCameraSongs{1127, {1140, 1147}, 1150, 1161, 1163, 1176, 1199, 1252};
constexpr int kFirstNarrowSong = 1169;
constexpr int kLastNarrowReturnSong = 1127;
constexpr int kNearAndFarSong = 1034;
constexpr int kSlideInSong = 1113;
constexpr int kCloseUpSong = 1126;
constexpr int kTwoSpotSong = 1197;
constexpr int kPanoramaSong = 1230;

// Scenes whose singers do not stand at the usual places.
struct Sides {
  bool vertical;
  float opponent;
  float player;
};

// Positions on y for a vertical scene and on x for the others. A listed scene ignores belongotherX
// and belongselfX, apart from the zero case in SidesOf.
const std::map<std::string_view, Sides> kSides{
    {"scene8", {true, -0.65f, -1}}, {"scene11", {true, -0.65f, -1}},   {"scene127", {true, -0.65f, 0.65f}},
    {"scene36", {false, 1, -1}},    {"scene37", {false, -0.3f, 1.2f}}, {"scene148", {false, 0, 1.5f}}};

Sides SidesOf(std::string_view scene) {
  // Setting belongselfX to 0 holds this scene in the middle. The test has to come before the
  // lookup, whose entry would send the camera to 1.5 for the player.
  if (scene == "scene148" && BGcameraMove::belongselfX == 0) return {false, 0, 0};
  if (const auto listed = kSides.find(scene); listed != kSides.end()) return listed->second;
  // belongotherX counts to the left: with belongotherX 1 and belongselfX 2, the opponent is at -1
  // and the player at 2.
  return {false, static_cast<float>(-BGcameraMove::belongotherX), BGcameraMove::belongselfX};
}

}  // namespace

void BGcameraMove::Awake() {
  cam = &Owner().Get<Camera>();
  SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) { Reset(song); });

  using enum GameSceneEvent;
  const auto on = [this](GameSceneEvent event, auto action) { SceneBus::AddListener(event, this, action); };
  on(Note_Belong_Other, [this] { OnSide(false); });
  on(Note_Belong_Self, [this] { OnSide(true); });
  on(Note_Belong_O, [this] {
    cam->fieldOfView = Opoint;
    Owner().SetPosition(Opos);
  });
  on(SpecialSceneNear, [this] {
    if (songId_ == kNearAndFarSong) SizeTo(13);
  });
  on(SpecialSceneFar, [this] {
    if (songId_ == kNearAndFarSong) SizeTo(9);
  });
  on(OverGame, [this] {
    InitCamera();
    CameraMoveInit();
  });
  on(Shake, [this] { StartShaking(); });
  on(Camera_Return, [this] { CamerReturn(); });
  on(ReactorBeep, [this] { Beep(); });

  // The float means what its method makes of it: seconds for the CamerAdd group and CamerExtra,
  // degrees for deep and MoveCameraRotate, a position for movex and movetoin.
  for (const auto& [event, method] : {std::pair{Camera_Add, &BGcameraMove::CamerAdd},
                                      {Camera_Add_null, &BGcameraMove::CamerAddnull},
                                      {Camera_Add_null_cat, &BGcameraMove::CamerAddnullcat},
                                      {Camera_Extra, &BGcameraMove::CamerExtra},
                                      {Camera_Deep, &BGcameraMove::deep},
                                      {Camera_MOVEX, &BGcameraMove::movex},
                                      {Camera_MoveToIn, &BGcameraMove::movetoin},
                                      {CameraThing, &BGcameraMove::OnCameraThing},
                                      {Camera_Rotate, &BGcameraMove::MoveCameraRotate}}) {
    FloatBus::AddListener(event, this, [this, method = method](float value) { (this->*method)(value); });
  }
  // A positive value narrows the view, hence the minus sign.
  FloatBus::AddListener(Note_Belong_Focusother, this, [this](float degrees) { ZoomBy(-degrees, 0.5f); });
}

void BGcameraMove::Reset(const SongData& song) {
  songId_ = song.Id();
  scene_ = song.SongScene;
  IsLeftRightMove = true;
  belongotherX = 1;
  belongselfX = kFarPlayerSongs.Has(songId_) ? 2 : 1;

  // The lists go before the number test: song 1176 is also past kFirstNarrowSong, yet gets 100 and
  // not 65. An earlier song in neither list keeps the field of view that the camera already has.
  if (kWideSongs.Has(songId_)) {
    cam->fieldOfView = 100;
  } else if (kFreeZoomSongs.Has(songId_)) {
    cam->fieldOfView = 70;
  } else if (songId_ >= kFirstNarrowSong) {
    cam->fieldOfView = 65;
  }
  // Note_Belong_O returns to these two. They are taken before the changes below, so song 1230
  // starts at 100 but returns to 65.
  Opoint = cam->fieldOfView;
  Opos = Owner().Position();

  if (songId_ == kTwoSpotSong) belongselfX = 0.7f;
  // Takes no time, so the camera waits at 4 until thing1113 slides it back to 0.
  if (songId_ == kSlideInSong) tween::MoveLocalX(Owner(), 4, 0);
  cameraddlenth = kGentlePulseSongs.Has(songId_) ? 0.3f : 1;
  if (songId_ == kPanoramaSong) {
    belongselfX = 2;
    cam->fieldOfView = 100;
  }
  SceneCameraNoMove();
}

void BGcameraMove::SceneCameraNoMove() const {
  // This can clear the flag but not raise it, so it relies on Reset having set it to true first.
  if (kFixedCameraSongs.Has(songId_)) IsLeftRightMove = false;
}

float BGcameraMove::ViewScale() { return View = scene_ == "scene8" ? 7 : kUsualView; }

void BGcameraMove::OnSide(bool player) {
  ViewScale();
  // The size of song 1034 is left to SpecialSceneNear and SpecialSceneFar. CameraMovetoOther and
  // CameraMovetoSelf go straight to MoveToSide and skip this test.
  if (songId_ != kNearAndFarSong) MoveToSide(player);
}

void BGcameraMove::MoveToSide(bool player) {
  if (IsLeftRightMove) {
    const Sides sides = SidesOf(scene_);
    (sides.vertical ? tween::MoveY : tween::MoveX)(Owner(), player ? sides.player : sides.opponent, 1);
    SizeTo(ViewScale());
  } else if (songId_ == kTwoSpotSong && !IsPinned()) {
    tween::Move(Owner(), player ? Vec3(2.47f, -2.74f, -10) : Vec3(0.7f, -0.65f, -10), 1);
  }
  if (songId_ == kCloseUpSong) {
    ZoomTo(65, 1);
    tween::MoveY(Owner(), -2.7f, 1);
  }
}

// Reset gives song 1197 a belongselfX of 0.7, so it starts unpinned and becomes pinned once 0 is
// written there. Pinning stops the CamerAddnull pulses and the two-spot move, but not deep.
bool BGcameraMove::IsPinned() const { return songId_ == kTwoSpotSong && belongselfX == 0; }

void BGcameraMove::CamerAddnull(float TIME) {
  if (!IsPinned()) Pulse(cameraddlenth, TIME);
}

void BGcameraMove::CamerAddnullcat(float TIME) {
  if (!IsPinned()) Pulse(3, TIME);
}

void BGcameraMove::CamerReturn() {
  // Song 1127 still returns to 65, and 1128 is the first to return to 70. The zoom takes a second,
  // while y and z jump at once and x is kept.
  ZoomTo(songId_ > kLastNarrowReturnSong ? 70 : 65, 1);
  Owner().SetPosition({Owner().Position().x, -3.2f, -10});
}

void BGcameraMove::deep(float deep) {
  if (songId_ == kTwoSpotSong) {
    // The jump to 20 comes first because the tween starts from the current value. The argument
    // plays no part in this song.
    cam->fieldOfView = 20;
    ZoomTo(80, 30);
  } else {
    ZoomBy(deep, 1);
  }
}

void BGcameraMove::movex(float deep) {
  tween::MoveX(Owner(), deep, 1);
  if (songId_ != kCloseUpSong) return;
  ZoomTo(55, 1);
  tween::MoveY(Owner(), -2.3f, 1);
}

void BGcameraMove::OnCameraThing(float fieldOfView) {
  if (songId_ == kSlideInSong) thing1113();
  if (kFreeZoomSongs.Has(songId_)) cam->fieldOfView = fieldOfView;
}

void BGcameraMove::thing1113() {
  tween::MoveLocalY(Owner(), -3, 1);
  ZoomTo(30, 1);
  tween::MoveLocalX(Owner(), 0, 1);
}

void BGcameraMove::MoveCameraRotate(float rotatez) {
  // Ends the turn before, so that two tweens don't pull the same rotation towards different
  // angles.
  CameraRotate.Kill();
  CameraRotate = tween::RotateLocal(Owner(), {0, 0, rotatez}, 0.1f, Turn::Beyond360);
}

void BGcameraMove::StartShaking() {
  IsShake = true;
  After(0.7, [this] { IsShake = false; });
}

void BGcameraMove::FixedUpdate() {
  if (IsShake) CameraShake();
}

void BGcameraMove::CameraShake() {
  // Takes off the last offset before adding a new one, or the camera would wander. At x 1.1 with
  // an offset of 0.1, the steady x is 1, and the next offset is at most 0.2 long.
  const Vec3 steady = Owner().LocalPosition() - shakepos;
  shakepos = Random::InsideUnitSphere() / 5.0f;
  Owner().SetLocalPosition(steady + shakepos);
}

Tween BGcameraMove::ZoomTo(float fieldOfView, float seconds) {
  return tween::Value(
      *cam, [this] { return cam->fieldOfView; }, [this](float now) { cam->fieldOfView = now; }, fieldOfView,
      seconds);
}

Tween BGcameraMove::ZoomBy(float degrees, float seconds) {
  return ZoomTo(cam->fieldOfView + degrees, seconds);
}

void BGcameraMove::Pulse(float degrees, float seconds) {
  // The way back is counted from the value reached when the first zoom ends: 70 goes to 69 and
  // back to 70 for a pulse of 1.
  ZoomBy(-degrees, seconds).Then([this, degrees, seconds] { ZoomBy(degrees, seconds); });
}

void BGcameraMove::SizeTo(float size) {
  tween::Value(
      *cam, [this] { return cam->orthographicSize; }, [this](float now) { cam->orthographicSize = now; },
      size, 1);
}
