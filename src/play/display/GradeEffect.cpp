/*
 * Runs one showing of a pooled pop-up, from being enabled to being handed back to UIPool. OnEnable
 * first splits on Iserror: the error mark fades alone, while a judgement picks its backing image
 * from the display's current combo and fades together with its word. In both courses the hand-back
 * hangs on a single fade, so an object with its word set returns once per showing.
 */
#include "play/display/GradeEffect.h"

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/display/GameDataUI.h"
#include "play/display/UIPool.h"

namespace {

// A Combo_num of 28 still gets WhileImg, and 29 gets YellowImg.
constexpr int kLongCombo = 29;
constexpr float kWordSeconds = 0.7f;

}  // namespace

void GradeEffect::Describe(Schema<GradeEffect>& schema) {
  schema.Field("blackScreen", &GradeEffect::blackScreen);
  schema.Field("YellowImg", &GradeEffect::YellowImg);
  schema.Field("WhileImg", &GradeEffect::WhileImg);
  schema.Field("Iserror", &GradeEffect::Iserror);
}

void GradeEffect::OnEnable() {
  Image& image = Owner().Get<Image>();
  const auto retire = [this] { UIPool::instance->ReturnPoolText(Owner()); };
  if (Iserror) {
    image.SetColor(kWhite);
    tween::MoveY(Owner(), 0.6f, 1);
    tween::Fade(image, 0, 1).Then(retire);
    return;
  }

  // The ghost tap is known only by its sprite's name, so renaming that sprite would give it the
  // long-combo image.
  const bool isGhostTap = blackScreen && blackScreen->GetSprite()->Name() == "bad2";
  image.SetSprite(GameDataUI::Combo_num >= kLongCombo && !isGhostTap ? YellowImg : WhileImg);
  if (!blackScreen) return;
  blackScreen->SetColor(kWhite);
  tween::SlideY(image.Frame(), 50, kWordSeconds);
  tween::Fade(image, 0, kWordSeconds);
  tween::Fade(*blackScreen, 0, kWordSeconds).Then(retire);
}
