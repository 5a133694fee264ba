/*
 * Shows and hides a panel either at once or through tweens of its group's alpha, its frame's scale
 * and the colours of its world objects. The tweens are kept in transition_, which is emptied
 * before a new show or hide begins, so that two never pull at the same value. A hide switches the
 * object off when the tween in hiding_ ends, and a show that comes sooner kills that tween first.
 */
#include "foundation/ui/UIBase.h"

#include "engine/motion/particles/ParticleSystem.h"
#include "engine/render/Roles.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/audio/AudioManager.h"

namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kPopFadeSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;

void PlayPop(std::string_view sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound, true, false);
}

}  // namespace

void UIBase::Describe(Schema<UIBase>& schema) {
  schema.Field("bgform", &UIBase::bgform);
  schema.Field("canvasGroup", &UIBase::canvasGroup);
  schema.Field("objs3D", &UIBase::objs3D);
  schema.Field("canBackKey", &UIBase::canBackKey);
  schema.Field("isBusy", &UIBase::isBusy);
}

void UIBase::OnShow(bool aimation) {
  EndTransition();
  Owner().SetActive(true);
  Owner().MakeLastSibling();
  RefreshUI();
  // Without a canvas group even an animated show is immediate, and the frame does not pop.
  if (!aimation || !canvasGroup) return ShowAtOnce();

  const float seconds = bgform ? kPopFadeSeconds : kFadeSeconds;
  canvasGroup->SetAlpha(0);
  Keep(tween::Fade(*canvasGroup, 1, seconds));
  if (bgform) {
    PlayPop(MusicName::popIn);
    bgform->SetLocalScale(Vec3(0.5f));
    Keep(tween::Scale(*bgform, 1, kPopSeconds).Eased(Ease::OutBack));
  }
  for (const Handle<Object>& object : objs3D) Tint3D(*object, kWhite, seconds);
}

void UIBase::OnHide(bool aimation) {
  if (!aimation || !canvasGroup) return HideAtOnce();
  // Starting over would keep a panel that asks in every frame on screen for good.
  if (hiding_.IsRunning()) return;

  EndTransition();
  // With a frame, hiding_ is replaced below by the scale tween, which lasts the same 0.35 seconds,
  // so the panel is switched off when the pop ends.
  hiding_ = Keep(tween::Fade(*canvasGroup, 0, bgform ? kPopSeconds : kFadeSeconds));
  if (bgform) {
    PlayPop(MusicName::popOut);
    hiding_ = Keep(tween::Scale(*bgform, 0.3f, kPopSeconds).Eased(Ease::InBack));
  }
  hiding_.Then([this] { HideAtOnce(); });

  for (const Handle<Object>& object : objs3D) {
    if (auto* particles = object->Find<ParticleSystem>()) {
      particles->Stop();
      particles->Clear();
    } else {
      // Beside a pop these take 0.3 seconds against its 0.35, so they have faded before the panel
      // is switched off.
      Tint3D(*object, kWhite.WithAlpha(0), bgform ? kPopFadeSeconds : kFadeSeconds);
    }
  }
}

void UIBase::SetTouchable(bool touchable) {
  if (!canvasGroup) return;
  canvasGroup->blocksPointers = touchable;
  canvasGroup->interactable = touchable;
}

// Writes the end state outright, since a hide that was cut short may have left scale, alpha and
// colours half way.
void UIBase::ShowAtOnce() {
  if (bgform) bgform->SetLocalScale(Vec3(1));
  if (canvasGroup) canvasGroup->SetAlpha(1);
  for (const Handle<Object>& object : objs3D) {
    if (auto* tinted = object->Find<Tintable>()) tinted->SetColor(kWhite);
  }
}

void UIBase::HideAtOnce() {
  // Also reached from the end of hiding_, when a colour tween may still be in the list.
  EndTransition();
  Owner().SetActive(false);
  Owner().MakeFirstSibling();
}

void UIBase::Tint3D(const Object& object, Color to, float seconds) {
  auto* tinted = object.Find<Tintable>();
  if (!tinted) return;
  // Starts from the present colour, so turning round half way does not make it jump.
  Keep(tween::Between(object, tinted->GetColor(), to, seconds,
                      [tinted](Color color) { tinted->SetColor(color); }));
}

void UIBase::EndTransition() {
  for (const Tween& animation : transition_) animation.Kill();
  transition_.clear();
}
