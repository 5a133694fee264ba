/*
 * Makes sample ad cards from their templates under one shared layer object, and gives the scale
 * from card units to pixels.
 */
#include "platform/desktop/ads/SampleCards.h"

#include <string>

#include "engine/core/Handle.h"
#include "engine/host/Screen.h"
#include "engine/io/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/ads/SampleAdCard.h"

namespace platform {

using namespace engine;

namespace {

Object& Layer() {
  static Handle<Object> layer;
  // Made on first use, and again whenever the handle is found empty.
  if (!layer) {
    Object& made = Service<Resources>().Load<Template>("SampleAds/Layer")->Instantiate();
    made.KeepAcrossScenes();
    layer = &made;
  }
  return *layer;
}

}  // namespace

SampleAdCard& OpenSampleCard(std::string_view name) {
  const std::string path = "SampleAds/" + std::string(name);
  return Service<Resources>().Load<Template>(path)->Instantiate(&Layer()).Get<SampleAdCard>();
}

// A screen 1080 pixels wide gives 1080 / 720 = 1.5, so a card 100 units high covers 150 pixels.
float PixelsPerCardUnit() { return Service<Screen>().size.x / Canvas::kScreenWidth; }

}  // namespace platform
