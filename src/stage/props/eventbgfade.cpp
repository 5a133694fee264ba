/*
 * Subscribes on waking, and takes half a second to reach each alpha it is sent.
 */
#include "stage/props/eventbgfade.h"

#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/EventManager.h"

void eventbgfade::Awake() {
  EventManager<GameSceneEvent, float>::AddListener(GameSceneEvent::BgFade, this, [this](float alpha) {
    tween::Fade(Owner().Get<SpriteRenderer>(), alpha, 0.5f);
  });
}
