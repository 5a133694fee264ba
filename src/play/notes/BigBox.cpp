/*
 * Scrolls the note container by the song clock and, in bars without notes, turns the stage camera
 * from one side to the other. The LoginNote event sets the starting height, from which Move lowers
 * the container while both GameConfig::LoginNote and ISMOVE hold. These flags are static and
 * outlive the component, so OnDisable resets them.
 */
#include "play/notes/BigBox.h"

#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "play/catalogue/JsonSong.h"
#include "play/flow/PlayController.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"

namespace {

constexpr float kLowest = -20'000;

}  // namespace

void BigBox::Awake() {
  SceneBus::AddListener(GameSceneEvent::LoginNote, this, [this] {
    CaliBrateValue = static_cast<float>(SaveData::Instance().caliBrateValue);
    top_ = CaliBrateValue * GameConfig::ConfigSpeed / 1000;
    Owner().SetPosition({0, top_, 0});
  });
}

void BigBox::OnDisable() {
  ISMOVE = false;
  GameConfig::LoginNote = false;
  ReviveState::IsRevive = false;
}

void BigBox::Update() {
  if (!GameManager::IsPlay) return;
  if (GameConfig::LoginNote && ISMOVE) Move();
  if (!GameManager::Song().IsTutorial()) GameCamera();
}

// It follows the song clock instead of adding up frame times, so the notes cannot drift from the music,
// however late the sound starts or often it pauses.
void BigBox::Move() {
  const double travelled = SoundManager::Clock() / 1000 * GameConfig::ConfigSpeed;
  Owner().SetPosition({0, std::max(kLowest, static_cast<float>(top_ - travelled)), 0});
}

void BigBox::GameCamera() {
  PlayController& controller = *PlayController::instance;
  const double bpmmnum = controller.JungeBpmCamera();
  const std::vector<BPMData>& sections = JsonSong::instance->bPMDatas;
  // The cast comes before the subtraction, so an empty list gives -1 and returns here. The last
  // section never turns the camera.
  if (bpmmnum < 0 || bpmmnum >= static_cast<double>(sections.size()) - 1) return;
  const int bar = static_cast<int>(bpmmnum);
  // With a bpmnum of 4, bar 8 may turn the camera and bar 9 may not. curbpm allows one turn while
  // the bar lasts.
  if (bar == curbpm || !sections[bar].isBpmNull || bar % controller.bpmnum != 0) return;

  curbpm = bar;
  IsOpenCamera = !IsOpenCamera;
  SceneBus::PostNotification(
      IsOpenCamera ? GameSceneEvent::Note_Belong_Other : GameSceneEvent::Note_Belong_Self, this);
}
