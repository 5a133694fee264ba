#pragma once

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Asset.h"
#include "engine/scene/World.h"

namespace engine {

class Animator;
class AnimatorController;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class Json;
class Label;
class Material;
class ParticleSystem;
class RawImage;
class RectTransform;
class ScrollView;
class Sprite;
class SpriteRenderer;
class Template;
class Toggle;
class VideoClip;
class VideoPlayer;

}  // namespace engine

// The game's classes have no namespace, and speak the engine's language in every line.
using namespace engine;
// The C library has taken the names `log` and `random`.
namespace Log = engine::log;
namespace Random = engine::random;
