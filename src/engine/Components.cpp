/*
 * Passes the engine's component classes to a Registry as template arguments, in groups by purpose.
 * It creates no components and keeps no state of its own. A new engine component needs its header
 * included here and a place in one of these calls before templates can name it.
 */
#include "engine/Components.h"

#include "engine/media/sound/AudioSource.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/motion/animator/Animator.h"
#include "engine/motion/particles/ParticleSystem.h"
#include "engine/motion/triggers/BoxTrigger.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldLabel.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/CircularList.h"
#include "engine/ui/controls/PointerTrigger.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/AspectFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace engine {

void RegisterComponents(Registry& registry) {
  // Drawing.
  registry.Add<Label, WorldLabel>();
  // Add takes a varying number of classes, from two to six here, so a new one can join its group's
  // call.
  registry.Add<Camera, SpriteRenderer>();

  // Interface.
  registry.Add<RectTransform, Canvas, CanvasGroup, ClipMask, Image, RawImage>();
  registry.Add<RowLayout, ColumnLayout, GridLayout, SizeFitter, AspectFitter>();
  registry.Add<Button, Toggle, PointerTrigger, ScrollView, CircularList>();

  // Motion.
  registry.Add<Animator, BoxTrigger, ParticleSystem>();

  // Sound and video.
  registry.Add<AudioSource, VideoPlayer>();
}

}  // namespace engine
