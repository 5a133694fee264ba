/*
 * Keeps a group's settings and enters the group in its object's rectangle, adding one if need be,
 * where the canvas looks it up while drawing.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::SetAlpha);
  schema.Field("interactable", &CanvasGroup::interactable);
  schema.Field("blocksPointers", &CanvasGroup::blocksPointers);
}

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::OnAttached() { RectTransform::Ensure(Owner()).parts.group = this; }

}  // namespace engine
