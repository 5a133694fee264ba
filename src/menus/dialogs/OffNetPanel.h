#pragma once

#include "foundation/ui/UIBase.h"

// Tells the player that there is no network.
class OffNetPanel : public UIBase {
 public:
  static void Describe(Schema<OffNetPanel>& schema);

  void OKtbn();
};
