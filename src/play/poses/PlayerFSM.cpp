/*
 * Poses the player's characters from lane events, miss flags and the request that a hit note
 * leaves. The lane events keep held_, and the machine that matches isBF2 reads it all in PlayAnim:
 * misses first, then, while a lane is held, the sung pose. Leaving a miss pose clears its flag
 * through OnExit, so a miss stays pending until it has been shown.
 */
#include "play/poses/PlayerFSM.h"

#include <algorithm>

#include "engine/motion/animator/AnimatorController.h"
#include "engine/scene/Schema.h"
#include "foundation/records/GameManager.h"
#include "play/flow/SongEvents.h"
#include "play/lanes/GamePlayController.h"
#include "play/lanes/LaneEvents.h"
#include "play/poses/PoseRequests.h"

namespace {

constexpr std::array<std::string_view, PoseMachine::kPoseCount> kAnimations{
    "BF_NOTE_Left",      "BF_NOTE_Down",      "BF_NOTE_Up",      "BF_NOTE_Right",
    "BF_NOTE_Left_Miss", "BF_NOTE_Down_Miss", "BF_NOTE_Up_Miss", "BF_NOTE_Right_Miss",
    "BF_NOTE_Idle",      "BF_dies",           "BF_NOTE_Miss"};

// Of several misses at once, the last in this order shows.
constexpr NoteType kMissOrder[] = {NoteType::Down, NoteType::Left, NoteType::Right, NoteType::Up};

bool Any(const std::array<bool, kLanes>& flags) { return std::ranges::count(flags, true) > 0; }

}  // namespace

PlayerMachine::PlayerMachine(bool isSecond) : PoseMachine(kAnimations), isSecond_(isSecond) {}

void PlayerMachine::Describe(Schema<PlayerMachine>& schema) {
  schema.Field("SelfContro", &PlayerMachine::SelfContro);
}

void PlayerMachine::Awake() {
  PoseMachine::Awake();
  for (int lane = 0; lane < kLanes; ++lane) {
    // For a tap, the note posts the release before the press, so clearing at once would leave the
    // lane held afterwards.
    SceneBus::AddListener(kLanePressed[lane], this, [this, lane] { held_[lane] = true; });
    // A tap is released in the frame of its hit, and must last until the machine has seen it.
    SceneBus::AddListener(kLaneReleased[lane], this,
                          [this, lane] { After(0.001, [this, lane] { held_[lane] = false; }); });
  }
}

void PlayerMachine::OnEnable() {
  held_ = {};
  Index(SelfContro, isSecond_ ? 14 : 7, SelfController);
}

void PlayerMachine::Update() {
  if (GamePlayController::instance->isBF2 == isSecond_) PlayAnim();
  if (!isSecond_ && !GameManager::Song().IsTutorial()) TimeIdle();
}

void PlayerMachine::PlayAnim() {
  // A miss pose is the lane plus kLanes: lane 1 gives pose 5, BF_NOTE_Down_Miss.
  for (const NoteType lane : kMissOrder) {
    if (NoteObj::IsMiss[static_cast<int>(lane)])
      TransitionState(static_cast<Pose>(kLanes + static_cast<int>(lane)));
  }
  if (!isSecond_ && Any(NoteObj::IsMiss) && IsOnStage("scene8_bunzo")) TransitionState(Pose::Note_Miss);
  // Nothing here clears the request, so without this an old one would be followed after its lane
  // was released.
  if (!Any(held_)) return;

  const int request = isSecond_ ? BF2_Anmition::Self2_AnmiType : BF_Anmition::Self_AnmiType;
  if (IsLane(request)) TransitionState(static_cast<Pose>(request));
  if (request == kPlayerIdle) TransitionState(Pose::idle_Dance);
}

void PlayerMachine::OnExit(Pose pose) {
  // Pose 6 gives lane 2. Sung poses come out negative and the idle gives 4, so neither clears a
  // flag.
  if (const int lane = static_cast<int>(pose) - kLanes; IsLane(lane)) NoteObj::IsMiss[lane] = false;
  if (pose == Pose::Note_Miss) NoteObj::IsMiss = {};
}
