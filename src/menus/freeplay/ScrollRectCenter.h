#pragma once

#include <functional>

#include "engine/ui/controls/ScrollView.h"
#include "services/Engine.h"

// Hears which item is centred, on the object of a ScrollRectCenter.
class IScrollRect {
 public:
  virtual void OnCenter(int index) = 0;

 protected:
  ~IScrollRect() = default;
};

// A scroll view that, once let go, glides to where the proxy on its object wants it.
class ScrollRectCenter : public ScrollView {
 public:
  // For a scroll bar's change of value.
  void OnUpdatePositionHor();
  void OnUpdatePositionVer();

 private:
  void Awake() override;
  void LateUpdate() override;

  float currentVelocity = 0;
};

// Finds the item of a ScrollRectCenter that is nearest a marker, and scales and fades all by their distance.
class ScrollRectCenterProxy : public Component, public DragHandler {
 public:
  enum class ImpactTYpe { Scale, Alpha, Both };
  using OnCenterItem = std::function<void(int index)>;

  static void Describe(Schema<ScrollRectCenterProxy>& schema);

  // Both take effect at the end of the frame.
  void InitComponent();
  void SetUpdateItemCenter(int index);

  void OnUpdateItem();
  void RefreshScrollview() { OnUpdateItem(); }
  void OnUpdatePositionHor() { OnUpdateItem(); }
  void OnUpdatePositionVer() { OnUpdateItem(); }
  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;
  // 0 for x, 1 for y.
  int Axis() const { return View().vertical ? 1 : 0; }

  OnCenterItem onCenterItem;
  int indexCenter = 0;
  bool isDrag = false;
  float targetPosition = 0;  // The content's local coordinate.

 private:
  void Start() override { View().movement = ScrollView::Movement::Elastic; }

  ScrollView& View() const { return Owner().Get<ScrollView>(); }
  Object& Content() const { return View().content->Owner(); }
  float DistanceOf(const Object& item) const;
  void UpdateItem(Object& item) const;
  int ResoultRecentItemIndex() const;
  void SetCenter(int index);
  // Makes the item nearest the marker the centred one.
  void OnUpdateItemCenter() { SetCenter(ResoultRecentItemIndex()); }
  void OnSetItemCenter(int index);
  void OnUpdateContentPosition();

  Handle<Object> centerTransform;
  // In item lengths.
  float impactScaleRang = 2;
  float impactAlphaRang = 2;
  ImpactTYpe impactTYpe = ImpactTYpe::Both;
};
