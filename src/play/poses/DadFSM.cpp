/*
 * Turns shared pose requests into opponent poses. A played note leaves its lane in Other_AnmiType;
 * DadFSM reads it from Update through PlayAnim, which picks the animation layer and calls Follow.
 * DadFSM1 follows its own Other_AnmiType1 without choosing a layer. A request stays until
 * something replaces it, and enabling either machine replaces it with idle, so code that enables
 * one must write its request afterwards.
 */
#include "play/poses/DadFSM.h"

#include "engine/motion/animator/Animator.h"
#include "engine/scene/Schema.h"
#include "foundation/records/GameManager.h"
#include "play/flow/SongEvents.h"
#include "play/notes/NoteObj.h"
#include "play/poses/PoseRequests.h"

namespace {

using Animations = std::array<std::string_view, PoseMachine::kPoseCount>;

// Places follow Pose: 0 to 3 are the lanes, 8 is the idle, 11 the start and 12 the show. The empty
// names belong to poses that these machines do not request.
constexpr Animations WithShow(std::string_view show) {
  return {"Other_Left", "Other_Down", "Other_Up", "Other_Right", "",  "", "", "",
          "Other_Idle", "",           "",         "Other_Start", show};
}

constexpr Animations kFirstAnimations = WithShow("mudaaa");
constexpr Animations kSecondAnimations = WithShow("");
constexpr SongSet kFreeIdleSongs{1001, 1192, 1194};
constexpr std::size_t kSuffix = std::string_view("_sprite").size();

}  // namespace

void OpponentMachine::Follow(int request) {
  if (IsLane(request)) TransitionState(static_cast<Pose>(request));
  // The tutorial's companion returns to her dance by herself.
  if (request == kOpponentIdle && !IsOnStage("scene1_gf")) TransitionState(Pose::idle_Dance);
  if (request == kOpponentStart) TransitionState(Pose::Ohter_Start);
  if (request == kOpponentShow) TransitionState(Pose::Other_Show);
}

DadFSM::DadFSM() : OpponentMachine(kFirstAnimations) {}

void DadFSM::Describe(Schema<DadFSM>& schema) {
  schema.Field("OtherEnemys", &DadFSM::OtherEnemys);
  schema.Field("GFcontro", &DadFSM::GFcontro);
  schema.Field("BgGround", &DadFSM::BgGround);
  schema.Field("notehead", &DadFSM::notehead);
}

void DadFSM::Awake() {
  PoseMachine::Awake();
  SceneBus::AddListener(GameSceneEvent::LoginNote, this, [] {
    if (IsOnStage("scene11_mommyfinal")) Dad_Anmition::Other_AnmiType = kOpponentStart;
  });
}

void DadFSM::OnEnable() {
  Dad_Anmition::Other_AnmiType = kOpponentIdle;
  Index(OtherEnemys, kSuffix, OtherEnemysController);
  Index(GFcontro, kSuffix, OtherGFController);
  if (!GFcontro.empty()) {
    for (const auto& [key, controller] : OtherGFController) Log::Info("{}", key);
  }
  if (!BgGround.empty()) OtherEnemysBgGround.clear();
  // emplace keeps an entry that already exists, so without the clearing above an old sprite would
  // stay under a repeated name.
  for (const Ref<Sprite>& sprite : BgGround) OtherEnemysBgGround.emplace(sprite->Name(), sprite);
}

void DadFSM::Update() {
  // While Other_Show plays, requests wait unread.
  if (animator->Controller() && currentState != Pose::Other_Show) PlayAnim();
  if (!kFreeIdleSongs.Has(GameManager::Song())) TimeIdle();
}

void DadFSM::PlayAnim() {
  int& request = Dad_Anmition::Other_AnmiType;
  // The start pose hands over to the idle shortly before its end. The request is a reference, so
  // this changes the shared value.
  if (currentState == Pose::Ohter_Start && animator->Current().normalizedTime > 0.95f)
    request = kOpponentIdle;
  // Only sung poses have alternates; the idle is timed on the first layer.
  Layer = NoteObj::Is_Alt && IsLane(request) && animator->LayerCount() > 1;
  // Layer is settled before Follow, because LayerOf reports it to the base machine.
  animator->SetLayerWeight(1, static_cast<float>(Layer));
  Follow(request);
}

DadFSM1::DadFSM1() : OpponentMachine(kSecondAnimations) {}

void DadFSM1::OnEnable() { Dad_Anmition1::Other_AnmiType1 = kOpponentIdle; }

void DadFSM1::Update() {
  if (animator->Controller() && currentState != Pose::Ohter_Start && currentState != Pose::Other_Show) {
    Follow(Dad_Anmition1::Other_AnmiType1);
  }
}
