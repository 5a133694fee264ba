/*
 * Fits a canvas to its view, draws the tree of objects below it, and converts between pixels and
 * points on those objects. Drawing walks down from the canvas, handing each child the tint
 * gathered so far, while the clip lives in the draw list and is put back after each branch.
 * Viewer() decides which camera counts, so fitting, drawing and both conversions agree. Nesting is
 * worked out from the parents each time it is asked for, so it follows an object that moves.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// How far in front of its camera a screen canvas stands.
constexpr float kDistance = 10;

// Also true of a camera that is about to wake, later in the same scene.
bool IsOn(const Camera* camera) { return camera && camera->IsEnabled() && camera->Owner().IsActive(); }

// Narrows the list's clip to a rectangle, and says whether anything is left.
bool ClipTo(const RectTransform& rectangle, DrawList& list) {
  Rect clip = list.ToPixels(rectangle.Owner().ToWorld(), rectangle.Area());
  if (const auto outer = list.Clip()) clip = {glm::max(clip.min, outer->min), glm::min(clip.max, outer->max)};
  // Rectangles that don't overlap give a minimum beyond the maximum: 0 to 100 within 120 to 200
  // leaves 120 to 100. Negating the test also turns away NaN. On false the list keeps its clip, so
  // the caller has nothing to restore.
  if (!(clip.min.x < clip.max.x && clip.min.y < clip.max.y)) return false;
  list.SetClip(clip);
  return true;
}

// Gives an object the scale of its control's look for as long as it is being drawn.
class LookScale {
 public:
  explicit LookScale(const RectTransform& rectangle)
      : object_(rectangle.Owner()), position_(object_.LocalPosition()), scale_(object_.LocalScale()) {
    // Scaling happens about the object's origin, so the object is shifted to keep the rectangle's
    // middle still. With the middle at x = 50 and a scale of 0.9 it moves by 5, and 5 + 45 is 50
    // again. The shift is in unscaled units, so it must be applied before the scale.
    const Vec3 towardsMiddle(rectangle.Area().Center() * (1 - rectangle.look.scale), 0);
    object_.SetPosition(object_.PointToWorld(towardsMiddle));
    object_.SetLocalScale(scale_ * rectangle.look.scale);
  }
  LookScale(const LookScale&) = delete;
  ~LookScale() {
    // Puts back the very values that were saved, since RectTransform::AnchoredPosition() compares
    // the local position exactly to tell whether the object was moved.
    object_.SetLocalPosition(position_);
    object_.SetLocalScale(scale_);
  }

 private:
  Object& object_;
  Vec3 position_;
  Vec3 scale_;
};

void DrawBranch(const Object& object, Color tint, DrawList& list) {
  if (!object.IsActive()) return;
  const std::optional<Rect> outerClip = list.Clip();
  // Lives until the function returns, so the children are drawn scaled too, and the early return
  // below also restores the object.
  std::optional<LookScale> scaled;
  if (const RectTransform* rectangle = RectTransform::Of(object)) {
    const InterfaceParts& parts = rectangle->parts;
    if (parts.group && parts.group->IsEnabled()) tint.a *= parts.group->Alpha();
    // Nothing below can regain its alpha, so the whole branch is skipped.
    if (tint.a == 0) return;
    tint = tint * rectangle->look.tint;
    if (rectangle->look.scale != 1) scaled.emplace(*rectangle);
    if (parts.mask && parts.mask->IsEnabled() && !ClipTo(*rectangle, list)) return;
    if (parts.graphic && parts.graphic->IsEnabled()) {
      // The graphic's own colour is not handed down: a transparent graphic still has its children
      // drawn.
      const Color color = parts.graphic->GetColor() * tint;
      if (color.a > 0) parts.graphic->Draw(list, color);
    }
  }
  for (const Object* child : object.Children()) DrawBranch(*child, tint, list);
  list.SetClip(outerClip);
}

void SetWorldScale(Object& object, float scale) {
  // A scale of 1 under a parent scaled by 2 needs a local scale of 0.5. If the parent is flat
  // along an axis no local scale would do, and the old one stays.
  const Vec3 above = object.Parent() ? object.Parent()->Scale() : Vec3(1);
  if (above.x != 0 && above.y != 0 && above.z != 0) object.SetLocalScale(scale / above);
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Inherit<Drawable>();
  schema.Field("mode", &Canvas::mode, {"screen", "world"});
  schema.Field("camera", &Canvas::SetCamera);
}

std::span<Canvas* const> Canvas::Running() { return Service<CanvasSystem>().InDrawingOrder(); }

Canvas* Canvas::Of(const Object& object) {
  Canvas* outermost = nullptr;
  for (const Object* above = &object; above; above = above->Parent()) {
    const RectTransform* rectangle = RectTransform::Of(*above);
    // Goes on up to the root, so a canvas higher up replaces the one found before.
    if (rectangle && rectangle->parts.canvas) outermost = rectangle->parts.canvas;
  }
  return outermost;
}

void Canvas::OnAttached() {
  frame_ = &RectTransform::Ensure(Owner());
  frame_->parts.canvas = this;
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Service<CanvasSystem>().Add(*this);
  FitToView();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  Service<CanvasSystem>().Remove(*this);
}

void Canvas::OnParentChanged() {
  if (IsRunning()) FitToView();
}

void Canvas::SetCamera(Handle<Camera> camera) {
  camera_ = camera;
  if (IsRunning()) FitToView();
}

void Canvas::FitToView() {
  if (mode != Mode::Screen) return;
  Object& object = Owner();
  if (IsNested()) {
    // The reset happens once, on the first fit after nesting; later calls leave alone whatever
    // position and size the object has been given since.
    if (!std::exchange(fitted_, false)) return;
    // It has been moved into another canvas, which now does the scaling.
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Vec3(0));
    object.SetLocalScale(Vec3(1));
    frame_->Fill();
    return;
  }

  fitted_ = true;
  const Screen& screen = Service<Screen>();
  // The width is fixed and the height follows the screen's shape: 1080 by 1920 pixels give 720 by
  // 1280 units.
  const Vec2 size(kScreenWidth, kScreenWidth * screen.size.y / screen.size.x);
  frame_->SetPivot(Vec2(0.5f));
  // Setting the size also rewrites the local position, so the object is placed only afterwards.
  // With the pivot in the middle, that place is the canvas's centre.
  frame_->SetSize(size);
  if (const Camera* camera = Viewer()) {
    const Camera::Ray ahead = camera->RayThrough(screen.size / 2.0f);
    object.SetPosition(camera->Owner().Position() + ahead.direction * kDistance);
    object.SetRotation(camera->Owner().Rotation());
    // Makes the canvas as high as the view at that distance: a half height of 5 over 1280 units
    // gives 10 / 1280 world units for each.
    SetWorldScale(object, 2 * camera->HalfHeightAt(kDistance) / size.y);
  } else {
    object.SetPosition({screen.size / 2.0f, 0});
    object.SetRotation(Vec3(0));
    SetWorldScale(object, screen.size.x / kScreenWidth);
  }
}

const Camera* Canvas::Viewer() const {
  if (mode == Mode::Screen) return IsOn(camera_.Get()) ? camera_.Get() : nullptr;
  const Camera* last = nullptr;
  for (const Camera* camera : Service<Drawing>().Cameras()) {
    // On equal depths the later camera in the list wins. The base class is asked directly, which
    // leaves nesting out of the question.
    if (IsOn(camera) && Drawable::IsDrawnBy(camera) && (!last || camera->depth >= last->depth)) last = camera;
  }
  return last;
}

bool Canvas::IsDrawnBy(const Camera* camera) const {
  // An overlay has no viewer, so it counts as drawn by the null camera.
  return (mode == Mode::Screen ? camera == Viewer() : Drawable::IsDrawnBy(camera)) && !IsNested();
}

void Canvas::Draw(DrawList& list) { DrawBranch(Owner(), kWhite, list); }

std::optional<Vec2> Canvas::PixelToLocal(const Object& object, Vec2 pixel) const {
  const Camera* camera = Viewer();
  if (!camera && mode == Mode::World) return std::nullopt;
  const Camera::Ray ray = camera ? camera->RayThrough(pixel) : Camera::Ray{{pixel, 0}, {0, 0, 1}};

  // How far along the object's x and y axes, and along the ray, the two meet.
  const Mat4& toWorld = object.ToWorld();
  // Solves origin + t * direction = position + x * X + y * Y for x, y and t. For an overlay at
  // (540, 960) with a scale of 1.5, pixel (690, 960) gives x = 150 / 1.5 = 100.
  const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction};
  const Vec3 meeting = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
  // Axes that span no volume with the ray have no inverse, and the result is not finite. A
  // negative z means the meeting lies behind the camera.
  if (!std::isfinite(meeting.x + meeting.y) || (camera && meeting.z < 0)) return std::nullopt;
  return Vec2(meeting);
}

std::optional<Vec2> Canvas::LocalToPixel(const Object& object, Vec2 point) const {
  const Vec3 world = object.PointToWorld({point, 0});
  if (const Camera* camera = Viewer()) return camera->WorldToScreen(world);
  if (mode == Mode::World) return std::nullopt;
  return Vec2(world);
}

std::optional<Rect> Canvas::PixelBounds(const RectTransform& rectangle) const {
  const auto [min, max] = rectangle.Area();
  // Starts inside out, so that the first corner sets both ends.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
    const std::optional<Vec2> pixel = LocalToPixel(rectangle.Owner(), corner);
    if (!pixel) return std::nullopt;
    bounds = {glm::min(bounds.min, *pixel), glm::max(bounds.max, *pixel)};
  }
  return bounds;
}

}  // namespace engine
