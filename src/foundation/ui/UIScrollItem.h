#pragma once

#include <vector>

#include "foundation/records/SongData.h"
#include "services/Engine.h"

// The base of a row of a UIScroll, which shows one entry after another.
class UIScrollItem : public Component {
 public:
  virtual void init(int /*index*/, const std::vector<SongRef>& /*scrollList*/) {}
  virtual void updateItem(int /*index*/) { Log::Info("base updateItem"); }
};
