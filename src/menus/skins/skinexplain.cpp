/*
 * Runs the detail bar that the grid rows share and reach through the static `instance`. A row
 * stores its type and id here and puts its action into OnBMethodCalled, and the equip button runs
 * that list without knowing which row is behind it. The icon's sprite and its rotation are handled
 * apart, so starting or stopping the spinner has to be paired with the right look.
 */
#include "menus/skins/skinexplain.h"

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "play/catalogue/JsonSong.h"

namespace {

// The bar drops in from y 270 to -160, and on leaving goes on down to -270.
constexpr Vec2 kBarAbove{0, 270};
constexpr float kBarShownY = -160;
constexpr float kBarLeftY = -270;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTurnSeconds = 3.5f;

}  // namespace

void skinexplain::Describe(Schema<skinexplain>& schema) {
  schema.Field("ExplainText", &skinexplain::ExplainText);
  schema.Field("NameText", &skinexplain::NameText);
  schema.Field("BarObj", &skinexplain::BarObj);
  schema.Field("btnimg", &skinexplain::btnimg);
  schema.Field("btnicon", &skinexplain::btnicon);
  schema.Field("onimg", &skinexplain::onimg);
  schema.Field("offimg", &skinexplain::offimg);
  schema.Field("equip", &skinexplain::equip);
  schema.Field("equipped", &skinexplain::equipped);
  schema.Field("lockimg", &skinexplain::lockimg);
  schema.Field("adlockimg", &skinexplain::adlockimg);
  schema.Field("quanicon", &skinexplain::quanicon);
  schema.Field("IconAnim", &skinexplain::IconAnim);
  schema.Field("euqbtn", &skinexplain::euqbtn);
  schema.Handler("IntoObj", &skinexplain::IntoObj);
  schema.Handler("OutObj", &skinexplain::OutObj);
  schema.Handler("CleanDel", &skinexplain::CleanDel);
  schema.Handler("CallSkinItemMethod", &skinexplain::CallSkinItemMethod);
}

void skinexplain::Awake() { instance = this; }

// Named like a template's handler, so that the driver can find the button.
void skinexplain::Start() {
  euqbtn->onClick.Add({[this] { CallSkinItemMethod(); }, "skinexplain::CallSkinItemMethod"});
}

void skinexplain::OnDisable() {
  // From here on no skin row passes SkinItem::IsShown, so a download that ends while the bar is
  // off leaves the button alone.
  id = -1;
  Skintype = RowType::none;
}

void skinexplain::ReshSkinPro() {
  // JsonSong must exist by now. Its tables are changed in place, so the rows see the new flags
  // through their records.
  JsonSong& lists = *JsonSong::instance;
  ReckonSkinUnlocks(SaveData::Instance(), lists.storysongitem, lists.BfSkinDic, lists.GfSkinDic,
                    lists.PetSkinDic);
}

void skinexplain::IntoObj() {
  Object& bar = BarObj->Owner();
  // Choosing another row while the bar is out changes its contents without replaying the slide.
  if (bar.IsActiveSelf()) return;
  bar.SetActive(true);
  BarObj->SetAnchoredPosition(kBarAbove);
  tween::SlideY(*BarObj, kBarShownY, kSlideSeconds);
}

void skinexplain::OutObj() {
  Object& bar = BarObj->Owner();
  if (!bar.IsActiveSelf()) return;
  // The bar is switched off only when the slide ends; doing it at once would hide the motion.
  tween::SlideY(*BarObj, kBarLeftY, kSlideSeconds).Then([&bar] { bar.SetActive(false); });
}

void skinexplain::CallSkinItemMethod() {
  // A callback may change the list.
  const BMethodDelegate calls = OnBMethodCalled;
  for (const Action& call : calls) call();
}

void skinexplain::ShowLook(EquipLook look) {
  // The order must follow EquipIcon, whose value is the index: `lockimg` is 2 and picks the third
  // entry.
  const Ref<Sprite>* const icons[] = {&equip, &equipped, &lockimg, &adlockimg};
  btnicon->SetSprite(*icons[static_cast<int>(look.icon)]);
  btnimg->SetSprite(look.active ? onimg : offimg);
}

void skinexplain::FitButton() {
  btnimg->SetNativeSize();
  btnicon->SetNativeSize();
}

void skinexplain::SpinIcon() {
  btnicon->SetSprite(quanicon);
  // Ends an earlier turn first, so that two endless tweens never drive the same object.
  tween::Kill(*IconAnim);
  tween::RotateLocal(*IconAnim, {0, 0, -360}, kTurnSeconds, Turn::Beyond360)
      .Eased(Ease::Linear)
      .Loops(kForever);
}

// Leaves the `quanicon` sprite in place, so callers also show a look, as ClickItem does through
// checkUI.
void skinexplain::StopSpin() {
  tween::Kill(*IconAnim);
  IconAnim->SetLocalRotation(Vec3(0));
}
