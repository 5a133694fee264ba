/*
 * Shows or hides a sprite on an event, and shakes it around its starting place while it is shown.
 */
#include "stage/props/eventbgshake.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "foundation/events/EventManager.h"

void eventbgshake::Describe(Schema<eventbgshake>& schema) {
  schema.Field("intensity", &eventbgshake::intensity);
  schema.Field("speed", &eventbgshake::speed);
}

void eventbgshake::Awake() {
  EventManager<GameSceneEvent, float>::AddListener(GameSceneEvent::BgShake, this, [this](float value) {
    // Values other than 0 and 1 are ignored and leave the current state as it is.
    if (value == 0 || value == 1) Show(value == 1);
  });
}

void eventbgshake::Update() {
  if (!isshake) return;
  const float offset = intensity * std::sin(Time::Now() * speed);
  // The offset is added to the stored position and not the current one, so the shaking cannot
  // drift.
  Owner().SetPosition(originalPosition + Vec3(offset, offset, 0));
}

void eventbgshake::Show(bool shown) {
  Owner().Get<SpriteRenderer>().SetColor(shown ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0});
  if (shown) Owner().SetPosition(originalPosition);
  isshake = shown;
}
