/*
 * Enters enabled rules with the canvas system and answers what size a rectangle would like. The
 * answers come from the pointers kept in the rectangle's parts, where a layout goes before a
 * graphic.
 */
#include "engine/ui/layout/LayoutRule.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

// Disabling a rule does not clear its pointer in the parts, so the flag has to be checked as well.
bool IsOn(const Component* part) { return part && part->IsEnabled(); }

}  // namespace

void LayoutRule::OnEnable() { Service<CanvasSystem>().Add(*this); }
void LayoutRule::OnDisable() { Service<CanvasSystem>().Remove(*this); }

void Fitter::OnAttached() {
  LayoutRule::OnAttached();
  Frame().parts.fitter = this;
}

float PreferredWidth(const RectTransform& rectangle) {
  const InterfaceParts& parts = rectangle.parts;
  if (IsOn(parts.layout)) return parts.layout->PreferredSize(kAnyWidth).x;
  return IsOn(parts.graphic) ? parts.graphic->PreferredSize(kAnyWidth).x : rectangle.Size().x;
}

// The width matters because a narrower grid, for instance, has fewer columns and so more rows.
float PreferredHeight(const RectTransform& rectangle, float width) {
  const InterfaceParts& parts = rectangle.parts;
  if (IsOn(parts.layout)) return parts.layout->PreferredSize(width).y;
  return IsOn(parts.graphic) ? parts.graphic->PreferredSize(width).y : rectangle.Size().y;
}

Vec2 FittedSize(const RectTransform& rectangle, Vec2 size) {
  return IsOn(rectangle.parts.fitter) ? rectangle.parts.fitter->Fit(size) : size;
}

}  // namespace engine
