/*
 * Lays members out row by row in equal cells, with a column count that is fixed or follows from
 * the width. Measuring and placing share ColumnsAt and Extent, so both arrive at the same grid for
 * the same width.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Keeps rounding from costing a column that fits exactly.
constexpr float kSlack = 0.01f;

}  // namespace

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Inherit<LayoutGroup>();
  schema.Field("cell", &GridLayout::cell);
  schema.Field("spacing", &GridLayout::spacing);
  schema.Field("columns", &GridLayout::columns);
}

int GridLayout::ColumnsAt(float width) const {
  if (columns > 0) return columns;
  // One spacing is added because n columns have n - 1 gaps: a width of 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3.
  const float room = width - PaddingSize().x + spacing.x + kSlack;
  return std::max(static_cast<int>(room / std::max(cell.x + spacing.x, 1.0f)), 1);
}

Vec2 GridLayout::Extent(int columnCount) const {
  const int count = MemberCount();
  if (count == 0) return Vec2(0);
  // Rows round up: 7 members in 3 columns take (7 + 2) / 3 = 3 rows.
  const Vec2 cells(std::min(count, columnCount), (count + columnCount - 1) / columnCount);
  return cells * (cell + spacing) - spacing;
}

Vec2 GridLayout::PreferredSize(float width) const { return Extent(ColumnsAt(width)) + PaddingSize(); }

void GridLayout::Apply() {
  const int columnCount = ColumnsAt(Frame().Size().x);
  const Vec2 first = AlignedCorner(Extent(columnCount));
  int index = 0;
  for (RectTransform& member : Members()) {
    Place(member, first + Vec2(index % columnCount, index / columnCount) * (cell + spacing), cell);
    ++index;
  }
}

}  // namespace engine
