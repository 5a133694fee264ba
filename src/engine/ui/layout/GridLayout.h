#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Puts its children into cells of one size, row by row.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Schema<GridLayout>& schema);

  void Apply() override;
  Vec2 PreferredSize(float width) const override;

  Vec2 cell{100};
  Vec2 spacing{0};
  // 0: as many as fit.
  int columns = 0;

 private:
  int ColumnsAt(float width) const;
  Vec2 Extent(int columnCount) const;
};

}  // namespace engine
