/*
 * Carries out what chart events do to the stage. A Cue pairs a handle to the manager with the
 * event's shared, constant values, so copies kept by later steps all read the same event. It hands
 * out Actors, each wrapping one object, and their tweens come back as Motions. Steps passed to
 * After and Then go through Run, so an error is reported under the event's name even when the step
 * runs long after the event began.
 */
#include "stage/events/Cue.h"

#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Guard.h"
#include "engine/ui/CanvasGroup.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongEvents.h"
#include "play/poses/DadFSM.h"
#include "play/poses/PlayerFSM.h"
#include "play/poses/PoseRequests.h"
#include "play/stage/StoryData.h"

namespace {

const Ref<AnimatorController>& Entry(const PoseMachine::Controllers& table, std::string_view name) {
  const auto found = table.find(name);
  // Throwing here, before SetController is reached, leaves the character with the controller it
  // had.
  if (found == table.end()) throw Error("the stage has no controller \"{}\"", name);
  return found->second;
}

}  // namespace

Cue::Cue(BGManager& manager, std::string name, std::string value1, std::string value2)
    : manager_(manager),
      values_(std::make_shared<Values>(Values{std::move(name), std::move(value1), std::move(value2)})) {}

float Cue::Number1() const { return ParseFloat(Value1()); }
float Cue::Number2() const { return ParseFloat(Value2()); }

// The name serves the error message alone; the object comes from the handle, which is tested
// before it is followed.
Actor Cue::Fixed(const Handle<Object>& object, std::string_view name) const {
  if (!object) throw Error("the stage has no \"{}\"", name);
  return {*this, *object};
}

Actor Cue::Child(std::string_view path) const { return Stage().Child(path); }
// Lets an event test for an optional child first, where Child would end it with an error.
bool Cue::Has(std::string_view path) const { return Stage()->FindChild(path) != nullptr; }
Actor Cue::Stage() const { return {*this, *manager_->ParentObj}; }
Actor Cue::Player() const { return Fixed(manager_->SelfObj, "bf"); }
Actor Cue::Opponent() const { return Fixed(manager_->OtherObj, "ot"); }
Actor Cue::SecondOpponent() const { return Fixed(manager_->OtherObj1, "ot1"); }
Actor Cue::Companion() const { return Fixed(manager_->GfObj, "gf"); }
Actor Cue::Background() const { return Fixed(manager_->BgObj, "bg"); }
Actor Cue::StageCanvas() const { return Fixed(manager_->CanvasObj, "Canvas"); }
Actor Cue::Word() const { return Fixed(manager_->word, "Word"); }
Actor Cue::Word2() const { return Fixed(manager_->word2, "Word2"); }
Actor Cue::Mask() const { return Fixed(manager_->Mask, "Mask"); }
Actor Cue::Mask1() const { return Fixed(manager_->Mask1, "Mask1"); }
Actor Cue::Mask2() const { return Fixed(manager_->Mask2, "Mask2"); }
Actor Cue::Mask3() const { return Fixed(manager_->Mask3, "Mask3"); }
Actor Cue::Mask4() const { return Fixed(manager_->Mask4, "Mask4"); }
Actor Cue::Mask5() const { return Fixed(manager_->Mask5, "Mask5"); }
// Looked up by name on each call, and an inactive camera counts as missing.
Actor Cue::StageCamera() const { return Fixed(Object::FindActive("BGCamera"), "BGCamera"); }

void Cue::Post(GameSceneEvent event) const { SceneBus::PostNotification(event, &*manager_); }
void Cue::Post(GameSceneEvent event, float value) const {
  FloatBus::PostNotification(event, &*manager_, value);
}

RoutineId Cue::After(float seconds, Action step) const {
  // The closure holds its own copy of the cue, since the caller's is often gone by the time the
  // step runs. The timer itself belongs to the manager.
  return manager_->After(seconds, [cue = *this, step = std::move(step)] { cue.Run(step); });
}

void Cue::Run(const Action& step) const { Guard(manager_.Get(), "event \"" + values_->name + "\"", step); }

// Holding and resting the opponent write the same static field, so the later call replaces the
// earlier one.
void Cue::HoldOpponent() const { Dad_Anmition::Other_AnmiType = kKeepPose; }
void Cue::HoldSecondOpponent() const { Dad_Anmition1::Other_AnmiType1 = kKeepPose; }
void Cue::RestOpponent() const { Dad_Anmition::Other_AnmiType = kOpponentIdle; }
void Cue::RestPlayer() const { BF_Anmition::Self_AnmiType = kPlayerIdle; }
void Cue::HeadIcon(std::string_view name) const { GameDataUI::SpecialChangeHead(name, true); }

const Ref<VideoClip>& Cue::StageClip(int clip) const {
  const auto& clips = Stage().Get<StoryData>().MidvideoClips;
  // Clips count from 0: with two of them, 1 is the second and 2 throws.
  if (clip >= std::ssize(clips)) throw Error("the stage has no video {} of its own", clip);
  return clips[clip];
}

void Cue::PlayStageVideo(int clip) const {
  Child("Quad").Show();
  Child("VideoMask").Show();
  Child("Quad").SetMaterial("BG/VideoMaterial");
  // The player sits on "VideoMask" and the picture shows on "Quad", so a stage needs both
  // children.
  auto& player = Child("VideoMask").Get<VideoPlayer>();
  player.SetClip(StageClip(clip));
  player.Play();
}

// Returns the same object so that calls can be chained on a temporary. Don't keep the reference
// past the end of that statement; copy the Motion instead.
const Motion& Motion::Eased(Ease ease) const {
  tween_.Eased(ease);
  return *this;
}

const Motion& Motion::Loops(int count, Loop loop) const {
  tween_.Loops(count, loop);
  return *this;
}

// Returns nothing, so it comes last in a chain, after Eased and Loops.
void Motion::Then(Action step) const {
  tween_.Then([cue = cue_, step = std::move(step)] { cue.Run(step); });
}

Motion Actor::Tint(Color to, float seconds) const {
  return {cue_, tween::Tint(Get<SpriteRenderer>(), to, seconds)};
}
Motion Actor::Fade(float to, float seconds) const {
  return {cue_, tween::Fade(Get<SpriteRenderer>(), to, seconds)};
}
Motion Actor::FadeGroup(float to, float seconds) const {
  return {cue_, tween::Fade(Get<CanvasGroup>(), to, seconds)};
}

void Actor::Flash(Color color, float secondsIn, float secondsOut) const {
  // Copies the actor, which is usually a temporary that ends long before the first tint does.
  Tint(color, secondsIn).Then([self = *this, secondsOut] { self.Tint(kClear, secondsOut); });
}

void Actor::SetSprite(const Ref<Sprite>& sprite) const { Get<SpriteRenderer>().SetSprite(sprite); }
void Actor::SetOrder(int order) const { Get<SpriteRenderer>().sortingOrder = order; }

void Actor::SetMaterial(std::string_view resource) const {
  Get<SpriteRenderer>().material = resource.empty() ? nullptr : Service<Resources>().Load<Material>(resource);
}

// Names layer 0 as well as the start, so a state on another layer needs SwitchState.
void Actor::StartState(std::string_view state) const { Get<Animator>().Play(state, 0, 0); }
void Actor::SwitchState(std::string_view state) const { Get<Animator>().Play(state); }
void Actor::SwitchState(std::string_view state, int layer) const { Get<Animator>().Play(state, layer); }
void Actor::SetSpeed(float speed) const { Get<Animator>().speed = speed; }

// The name of each swap tells whose table is searched, not who is dressed: any actor with an
// animator can take a controller from any of the three. The player's table is in PlayerFSM, the
// other two are in dadfsm.
void Actor::SwapToPlayer(std::string_view name) const {
  Get<Animator>().SetController(Entry(cue_.Manager().PlayerFSM->SelfController, name));
}

void Actor::SwapToOpponent(std::string_view name) const {
  Get<Animator>().SetController(Entry(cue_.Manager().dadfsm->OtherEnemysController, name));
}

void Actor::SwapToCompanion(std::string_view name) const {
  Get<Animator>().SetController(Entry(cue_.Manager().dadfsm->OtherGFController, name));
}
