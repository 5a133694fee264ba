#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Puts its children one after the other along an axis.
class LineLayout : public LayoutGroup {
 public:
  // A child keeps its own width, or fills the room: all of it across a column, and an equal share along a
  // row.
  enum class Sizing { Own, Fill };

  static void Describe(Schema<LineLayout>& schema);

  void Apply() override;
  Vec2 PreferredSize(float width) const override;

  float spacing = 0;
  Sizing childWidth = Sizing::Own;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  // What a filling child gets in a group of this size.
  Vec2 Share(Vec2 size) const;
  Vec2 SizeOf(const RectTransform& member, Vec2 share) const;
  Vec2 Extent(Vec2 share) const;

  int axis_;
};

// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

// From the top down.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

}  // namespace engine
