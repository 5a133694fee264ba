/*
 * Splits a combo count into digit sprites and plays a rise and fade, after which the object goes
 * back to UIPool. The fade leaves the group at alpha 0, so OnEnable must make it visible again for
 * its next use.
 */
#include "play/display/ComboEffect.h"

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/display/UIPool.h"

void ComboEffect::Describe(Schema<ComboEffect>& schema) {
  schema.Field("num", &ComboEffect::num);
  schema.Field("Num_0", &ComboEffect::Num_0);
  schema.Field("Num_1", &ComboEffect::Num_1);
  schema.Field("Num_2", &ComboEffect::Num_2);
}

void ComboEffect::OnEnable() { Owner().Get<CanvasGroup>().SetAlpha(1); }

void ComboEffect::resplace(int combo) {
  int rest = combo;
  for (const Handle<Image>& digit : {Num_0, Num_1, Num_2}) {
    digit->SetSprite(num[rest % 10]);
    // Leading zeros are hidden: 42 leaves nothing for the hundreds, which turn transparent. 1042
    // shows as 042, because 10 is still left at that digit.
    digit->SetColor(kWhite.WithAlpha(rest > 0 || digit == Num_0 ? 1 : 0));
    rest /= 10;
  }
  tween::SlideY(Owner().Get<RectTransform>(), 30, 0.5f);
  tween::Fade(Owner().Get<CanvasGroup>(), 0, 0.5f).Then([this] {
    UIPool::instance->ReturnPoolText(Owner());
  });
}
