/*
 * Glides a scroll view's content until the chosen item rests at centerTransform. The proxy chooses
 * the item, from a drag or from SetUpdateItemCenter, and turns it into targetPosition.
 * ScrollRectCenter reads that target in LateUpdate and moves the content towards it while nothing
 * is dragged. Both components must sit on the same object, since each looks the other up there.
 */
#include "menus/freeplay/ScrollRectCenter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/tools/DelayToInvoke.h"

namespace {

constexpr float kGlideSeconds = 0.05f;

// One step of a critically damped spring.
float Damp(float from, float to, float& velocity, float seconds) {
  // The rate is 2 / 0.05 = 40 per second. From rest and 100 units away, a step of 1/60 s leaves
  // (100 + 66.7) * 0.513, about 86 units. The exponential keeps a long step from blowing up.
  constexpr float kRate = 2 / kGlideSeconds;
  const float gap = from - to, pull = (velocity + kRate * gap) * seconds, decay = std::exp(-kRate * seconds);
  velocity = (velocity - kRate * pull) * decay;
  return to + (gap + pull) * decay;
}

}  // namespace

void ScrollRectCenter::Awake() {
  if (content) content->Owner().SetLocalPosition(Vec3(0));
}

void ScrollRectCenter::LateUpdate() {
  if (!content) return;
  auto& proxy = Owner().Get<ScrollRectCenterProxy>();
  Vec3 position = content->Owner().LocalPosition();
  float& along = position[proxy.Axis()];
  // Within one unit the content counts as arrived, and the items keep their last scale and alpha.
  if (std::abs(along - proxy.targetPosition) <= 1) return;
  proxy.OnUpdateItem();
  // During a drag the items are still updated above, but the content is left to the pointer.
  if (proxy.isDrag) return;
  along = Damp(along, proxy.targetPosition, currentVelocity, Time::RealDelta());
  content->Owner().SetLocalPosition(position);
}

void ScrollRectCenter::OnUpdatePositionHor() { Owner().Get<ScrollRectCenterProxy>().OnUpdateItem(); }

void ScrollRectCenter::OnUpdatePositionVer() { Owner().Get<ScrollRectCenterProxy>().OnUpdateItem(); }

void ScrollRectCenterProxy::Describe(Schema<ScrollRectCenterProxy>& schema) {
  schema.Field("centerTransform", &ScrollRectCenterProxy::centerTransform);
  schema.Field("impactScaleRang", &ScrollRectCenterProxy::impactScaleRang);
  schema.Field("impactAlphaRang", &ScrollRectCenterProxy::impactAlphaRang);
  schema.Field("impactTYpe", &ScrollRectCenterProxy::impactTYpe, {"Scale", "Alpha", "Both"});
}

void ScrollRectCenterProxy::InitComponent() {
  // Needs an IScrollRect on the same object by the time the centre first changes.
  onCenterItem = [this](int index) { Owner().Get<IScrollRect>().OnCenter(index); };
  StartRoutine(DelayToInvoke::DelayToInvokeDo_EndOfFrame([this] { RefreshScrollview(); }));
}

// Unless the content is empty, the index must name one of its children when the frame ends, as it
// is not checked.
void ScrollRectCenterProxy::SetUpdateItemCenter(int index) {
  StartRoutine(DelayToInvoke::DelayToInvokeDo_EndOfFrame([this, index] { OnSetItemCenter(index); }));
}

void ScrollRectCenterProxy::OnSetItemCenter(int index) {
  SetCenter(index);
  OnUpdateContentPosition();
}

void ScrollRectCenterProxy::OnDrag(const PointerEvent&) {
  OnUpdateItemCenter();
  isDrag = true;
}

void ScrollRectCenterProxy::OnEndDrag(const PointerEvent&) {
  // The nearest item is chosen first, because the target is worked out from indexCenter.
  OnUpdateItemCenter();
  OnUpdateContentPosition();
  isDrag = false;
}

// In the content's own units, like the ranges, whatever the size of the screen.
float ScrollRectCenterProxy::DistanceOf(const Object& item) const {
  return std::abs((item.Position() - centerTransform->Position())[Axis()] / Content().Scale()[Axis()]);
}

void ScrollRectCenterProxy::OnUpdateItem() {
  for (Object* item : Content().Children()) UpdateItem(*item);
}

void ScrollRectCenterProxy::UpdateItem(Object& item) const {
  const float length = View().content->Size()[Axis()] / static_cast<float>(Content().ChildCount());
  // Five items over 1000 units are 200 long each. With a range of 2, an item 100 away gets 1 - 100
  // / 400 = 0.75, and one 400 or more away gets 0.
  const auto nearness = [&](float range) { return 1 - std::min(DistanceOf(item) / (range * length), 1.0f); };
  if (impactTYpe != ImpactTYpe::Alpha) item.SetLocalScale(Vec3(nearness(impactScaleRang)));
  if (impactTYpe == ImpactTYpe::Scale) return;
  CanvasGroup* group = item.Find<CanvasGroup>();
  (group ? *group : item.Add<CanvasGroup>()).SetAlpha(nearness(impactAlphaRang));
}

int ScrollRectCenterProxy::ResoultRecentItemIndex() const {
  if (!centerTransform) throw Error("centerTransform Can not NUll");
  const auto items = Content().Children();
  const auto nearest =
      std::ranges::min_element(items, {}, [this](Object* item) { return DistanceOf(*item); });
  // With no children the search gives the end, which makes this index 0.
  return static_cast<int>(nearest - items.begin());
}

void ScrollRectCenterProxy::SetCenter(int index) {
  // The new index is stored before the callback runs, and choosing the same item again reports
  // nothing.
  if (std::exchange(indexCenter, index) != index && onCenterItem) onCenterItem(index);
}

void ScrollRectCenterProxy::OnUpdateContentPosition() {
  if (Content().ChildCount() == 0) return;
  const Object& item = Content().Child(indexCenter);
  const float way =
      (centerTransform->Position() - item.Position())[Axis()] / Content().Parent()->Scale()[Axis()];
  // The distance is divided by the parent's scale because the local position is in the parent's
  // units. With the marker at 500, the item at 300 and a scale of 2, content at -50 aims for 50.
  targetPosition = Content().LocalPosition()[Axis()] + way;
}
