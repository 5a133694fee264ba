/*
 * Moves `rightImage` along one axis at a steady pace, from minus the root's size to plus that
 * size, and then starts over.
 */
#include "stage/props/UIShiny.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UIShiny::Describe(Schema<UIShiny>& schema) {
  schema.Field("rootImage", &UIShiny::rootImage);
  schema.Field("rightImage", &UIShiny::rightImage);
  schema.Field("speed", &UIShiny::speed);
  schema.Field("moveMethod", &UIShiny::moveMethod, {"Horizontal", "Vertical"});
}

void UIShiny::Start() {
  reach_ = rootImage->Owner().Get<RectTransform>().Size()[Axis()];
  Place(-reach_);
}

void UIShiny::Update() {
  // At speed 5 the stripe covers 500 units a second, so a root 300 wide is swept from -300 to 300
  // in 1.2 seconds.
  const float next = rightImage->Owner().LocalPosition()[Axis()] + speed * 100 * Time::Delta();
  Place(next >= reach_ ? -reach_ : next);
}

void UIShiny::Place(float along) {
  Vec3 position = rightImage->Owner().LocalPosition();
  position[Axis()] = along;
  rightImage->Owner().SetLocalPosition(position);
}
