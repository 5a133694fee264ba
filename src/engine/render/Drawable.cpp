/*
 * Keeps a drawable registered with Drawing while it is enabled, and by default leaves it to the
 * camera's layers, never to the overlay, whether it is drawn.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace engine {

void Drawable::Describe(Schema<Drawable>& schema) { schema.Field("sortingOrder", &Drawable::sortingOrder); }

bool Drawable::IsDrawnBy(const Camera* camera) const { return camera && camera->Sees(Owner().Layer()); }

void Drawable::OnEnable() { Service<Drawing>().Add(*this); }

void Drawable::OnDisable() { Service<Drawing>().Remove(*this); }

}  // namespace engine
