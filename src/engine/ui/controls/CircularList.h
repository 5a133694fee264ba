#pragma once

#include "engine/io/Asset.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/DragTracker.h"

namespace engine {

class Template;

// What a circular list asks about its entries.
class ListBank {
 public:
  virtual int EntryCount() const = 0;
  virtual int ContentOf(int entry) const = 0;

 protected:
  ~ListBank() = default;
};

// A component on the root of a box. It is told whenever the box is to show another entry.
class ListBox {
 public:
  virtual void ShowContent(int content) = 0;

 protected:
  ~ListBox() = default;
};

// An endless column of a few recycled boxes, which comes to rest with an entry at its centre. No entry is
// ever in two boxes: with fewer entries than boxes, the column has ends. It moves in real time.
class CircularList : public Control, public DragHandler, public WheelHandler {
 public:
  static void Describe(Schema<CircularList>& schema);

  // Reads the bank afresh, fills every box and centres entry 0. It does so itself if it starts without.
  void Initialize();
  // Jumps there, or to the nearest entry that exists.
  void Center(int entry);
  // None when the list is empty.
  std::optional<int> CenteredEntry() const { return centered_; }

  void OnBeginDrag(const PointerEvent& event) override { drag_.Begin(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool IsGliding() const override;
  void OnScroll(const PointerEvent& event) override;

  Ref<Template> box;
  int boxCount = 7;
  // From the middle of one box to that of the next.
  float spacing = 150;
  // How large the outermost boxes are.
  float edgeScale = 1;
  // Another entry is at the centre, and its box has been filled.
  Signal onCentered;

 private:
  struct Box {
    Handle<Object> object;
    std::optional<int> entry;
  };

  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;

  void MakeBoxes();
  bool Wraps() const { return count_ >= std::ssize(boxes_); }
  float Limited(float position, float slack = 0) const;
  void Arrange();
  void Place(int slot);

  // The one on its own object.
  Handle<ListBank> bank_;
  std::vector<Box> boxes_;
  int count_ = 0;
  // In slots, which number the entries on and on in both directions.
  float position_ = 0;
  float target_ = 0;
  float wheelRest_ = 0;
  std::optional<int> centered_;
  DragTracker drag_;
};

}  // namespace engine
