#pragma once

#include <vector>

#include "menus/skins/SkinRules.h"
#include "services/Engine.h"

// The skins screen's detail bar: the chosen row's name, description and equip button. There is one, and
// the equip button acts on whichever row was selected last.
class skinexplain : public Component {
 public:
  using BMethodDelegate = std::vector<Action>;
  using RowType = ::Skintype;

  static void Describe(Schema<skinexplain>& schema);

  static inline Handle<skinexplain> instance;
  // What the equip button runs.
  static inline BMethodDelegate OnBMethodCalled;

  // Recomputes which skins are earned, and which pets' videos may be offered.
  static void ReshSkinPro();
  void IntoObj();
  void OutObj();
  void CleanDel() { OnBMethodCalled.clear(); }
  void CallSkinItemMethod();

  // Shows a look on the equip button, and fits both of its pictures.
  void ShowLook(EquipLook look);
  void FitButton();
  // The busy spinner on the equip button.
  void SpinIcon();
  void StopSpin();

  Handle<Label> ExplainText;
  Handle<Label> NameText;
  Handle<RectTransform> BarObj;
  Handle<Image> btnimg;
  Handle<Image> btnicon;
  Ref<Sprite> onimg;
  Ref<Sprite> offimg;
  Ref<Sprite> equip;
  Ref<Sprite> equipped;
  Ref<Sprite> lockimg;
  Ref<Sprite> adlockimg;
  Ref<Sprite> quanicon;
  Handle<Object> IconAnim;
  Handle<Button> euqbtn;

  // The row in the bar; -1 and `none` when there is none.
  int id = -1;
  RowType Skintype = RowType::none;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override { ReshSkinPro(); }
  void OnDisable() override;
};
