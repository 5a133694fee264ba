#pragma once

#include <optional>
#include <span>

#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

// Draws the graphics on and below its object, parents before children. One inside another is only a part of
// the outer one.
class Canvas : public Drawable {
 public:
  // A screen canvas fills the view of its camera. Without one it is an overlay: drawn after all cameras, in a
  // space whose units are the screen's pixels. A world canvas stands wherever its object does.
  enum class Mode { Screen, World };

  static constexpr float kScreenWidth = 720;

  static void Describe(Schema<Canvas>& schema);

  // The running outermost canvases, the one drawn first coming first. Valid until the next call.
  static std::span<Canvas* const> Running();
  // The outermost canvas on or above the object, or null.
  static Canvas* Of(const Object& object);

  // Pixels count from the screen's bottom left, and `object` is on or below this canvas. There is no answer
  // when no camera shows the canvas, or the object is seen edge on or scaled to nothing.
  std::optional<Vec2> PixelToLocal(const Object& object, Vec2 pixel) const;
  std::optional<Vec2> LocalToPixel(const Object& object, Vec2 point) const;
  // The upright box around a rectangle's corners.
  std::optional<Rect> PixelBounds(const RectTransform& rectangle) const;

  // The last camera to draw it. Null for an overlay, and for a world canvas that no camera sees.
  const Camera* Viewer() const;
  bool IsNested() const { return Of(Owner()) != this; }

  void SetCamera(Handle<Camera> camera);
  // Gives a screen canvas the size and the place that the screen and its camera now call for.
  void FitToView();

  void Draw(DrawList& list) override;
  bool IsDrawnBy(const Camera* camera) const override;

  Mode mode = Mode::Screen;

 private:
  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  RectTransform* frame_ = nullptr;
  Handle<Camera> camera_;
  bool fitted_ = false;
};

}  // namespace engine
