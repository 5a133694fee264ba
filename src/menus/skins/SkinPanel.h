#pragma once

#include "foundation/ui/UIBase.h"

// The skins screen: a grid of rows for the looks of the player, the companion and the pet, over the
// detail bar of the row chosen last.
class SkinPanel : public UIBase {
 public:
  static void Describe(Schema<SkinPanel>& schema);

  void oncloss();

 private:
  void OnEnable() override;
  void OnDisable() override;
};
