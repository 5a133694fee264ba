#pragma once

#include "foundation/ui/UIBase.h"

// The page of the maker's other games. All that it shows is in its template.
class MoreGamePanel : public UIBase {
 public:
  static void Describe(Schema<MoreGamePanel>& schema);

  void onCloseBtn();
};
