#pragma once

#include "foundation/ui/UIBase.h"

// The coins panel: coins for a rewarded video.
class CoinShopPanel : public UIBase {
 public:
  static void Describe(Schema<CoinShopPanel>& schema);

  void onVideo();
  void onClose();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Button> videoBtn;
};
