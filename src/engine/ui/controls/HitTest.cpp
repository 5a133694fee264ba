/*
 * Answers which object a pixel belongs to, and whether an object can be reached by some pixel.
 * HitTest walks the canvases and their trees from last to first, children before parents, and
 * takes the first object that catches pointers there. PressTargetAt narrows this down to what can
 * be pressed, and FindPressablePixel turns the question round by trying points of a given object.
 */
#include "engine/ui/controls/HitTest.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/host/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/Receivers.h"

namespace engine {
namespace {

// Where a control that may be partly covered is tried, as fractions of its width and height.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

bool IsOn(const Component* part) { return part && part->IsEnabled(); }

Rect ScreenArea() { return {Vec2(0), Service<Screen>().size}; }

bool CatchesPointers(const RectTransform& rectangle) {
  const InterfaceParts& parts = rectangle.parts;
  // Such a graphic needs no control: it is hit itself and so shields what lies behind it.
  if (IsOn(parts.graphic) && parts.graphic->blocksPointers) return true;
  return parts.hasControl && std::ranges::any_of(rectangle.Owner().Components(), [](const auto& component) {
           return component->IsRunning() && dynamic_cast<const Control*>(component.get());
         });
}

bool Covers(const Canvas& canvas, const RectTransform& rectangle, Vec2 pixel) {
  const std::optional<Vec2> point = canvas.PixelToLocal(rectangle.Owner(), pixel);
  return point && rectangle.Area().Contains(*point);
}

bool ClipsAway(const Canvas& canvas, const RectTransform& rectangle, Vec2 pixel) {
  if (!IsOn(rectangle.parts.mask)) return false;
  const std::optional<Rect> window = canvas.PixelBounds(rectangle);
  // With no window to be found, everything counts as clipped.
  return !window || !window->Contains(pixel);
}

Object* HitBranch(const Canvas& canvas, Object& object, Vec2 pixel) {
  if (!object.IsActive()) return nullptr;
  const RectTransform* rectangle = RectTransform::Of(object);
  if (rectangle) {
    const CanvasGroup* group = rectangle->parts.group;
    // Either one rules out the whole branch, children included.
    if ((IsOn(group) && !group->blocksPointers) || ClipsAway(canvas, *rectangle, pixel)) return nullptr;
  }
  const auto children = object.Children();
  // Children are tried even where the parent's own rectangle misses the pixel, since they may
  // reach beyond it. An object without a rectangle is passed through in the same way.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Object* hit = HitBranch(canvas, **child, pixel)) return hit;
  }
  return rectangle && CatchesPointers(*rectangle) && Covers(canvas, *rectangle, pixel) ? &object : nullptr;
}

// Tries the object itself, then each one above it, and stops at the first rectangle that passes.
template <class Test>
bool AnyRectangleFrom(const Object& object, const Test& test) {
  const RectTransform* rectangle = RectTransform::Of(object);
  return (rectangle && test(*rectangle)) || (object.Parent() && AnyRectangleFrom(*object.Parent(), test));
}

std::optional<Rect> PixelBoundsOf(const Object& object) {
  const Canvas* canvas = Canvas::Of(object);
  const RectTransform* rectangle = RectTransform::Of(object);
  if (!object.IsActive() || !canvas || !canvas->IsRunning() || !rectangle) return std::nullopt;
  return canvas->PixelBounds(*rectangle);
}

}  // namespace

Object* HitTest(Vec2 pixel) {
  if (!ScreenArea().Contains(pixel)) return nullptr;
  const auto canvases = Canvas::Running();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Object* hit = HitBranch(**canvas, (*canvas)->Owner(), pixel)) return hit;
  }
  return nullptr;
}

Object* PressTargetAt(Vec2 pixel) {
  Object* hit = HitTest(pixel);
  Object* pressed = Receivers<PressHandler>::From(hit).Owner();
  if (!pressed) return nullptr;
  // In a gliding list nothing can be pressed, so that a touch stops the list instead. The search
  // starts at the parent, so a control's own gliding does not rule it out.
  return Receivers<DragHandler>::From(pressed->Parent()).Any(&DragHandler::IsGliding) ? nullptr : pressed;
}

std::optional<Vec2> FindPressablePixel(const Object& object) {
  const std::optional<Rect> bounds = PixelBoundsOf(object);
  if (!bounds) return std::nullopt;
  // Trimmed to the screen, so that the points fall on the part that shows. A control wholly beyond
  // an edge gives a reversed range: from 1100 to 1000 on a screen 1000 wide, where each point
  // still lies outside and is refused.
  const Rect shown{glm::max(bounds->min, Vec2(0)), glm::min(bounds->max, ScreenArea().max)};
  // The middle comes first, as it most likely succeeds; at worst this takes 25 hit tests. For an
  // area of 200 by 100, the first points are (100, 50) and (50, 50).
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 pixel = shown.min + shown.Size() * Vec2(x, y);
      if (PressTargetAt(pixel) == &object) return pixel;
    }
  }
  return std::nullopt;
}

// Only the screen's edges and the masks count here. Unlike in FindPressablePixel, another object
// may cover the centre.
std::optional<Vec2> CenterOnScreen(const Object& object) {
  const std::optional<Rect> bounds = PixelBoundsOf(object);
  if (!bounds || !ScreenArea().Contains(bounds->Center())) return std::nullopt;
  const Canvas& canvas = *Canvas::Of(object);
  const auto clips = [&](const RectTransform& above) { return ClipsAway(canvas, above, bounds->Center()); };
  if (AnyRectangleFrom(object, clips)) return std::nullopt;
  return bounds->Center();
}

// One enabled group that forbids it, on the object or anywhere above, is enough. Without any group
// the answer is yes.
bool GroupsAllowInteraction(const Object& object) {
  return !AnyRectangleFrom(object, [](const RectTransform& above) {
    return IsOn(above.parts.group) && !above.parts.group->interactable;
  });
}

}  // namespace engine
