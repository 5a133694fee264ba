/*
 * Turns the active part of the scene into nested JSON. Describe makes a node for one object and
 * DescribeActive makes the list of its children, each calling the other down the tree. Keys for
 * text, colour, rectangle, sprite and controller are left out, not null, where an object has
 * nothing to show for them.
 */
#include "drive/Commands.h"
#include "engine/host/Screen.h"
#include "engine/motion/animator/Animator.h"
#include "engine/motion/animator/AnimatorController.h"
#include "engine/render/Roles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace drive {
namespace {

using namespace engine;

Json Describe(const Object& object);

Json DescribeActive(std::span<Object* const> objects) {
  // Begins as an array so that an object without children answers [] and not null.
  Json list = Json::Array{};
  for (const Object* object : objects) {
    // Skipping an inactive object drops its whole subtree.
    if (object->IsActive()) list.Push(Describe(*object));
  }
  return list;
}

// As [x, y, width, height], in pixels from the screen's top left.
std::optional<Json> DescribeRect(const Object& object) {
  const Canvas* canvas = Canvas::Of(object);
  const RectTransform* rectangle = RectTransform::Of(object);
  // An object outside a canvas, without a RectTransform or without pixel bounds gets no rectangle.
  const std::optional<Rect> box = canvas && rectangle ? canvas->PixelBounds(*rectangle) : std::nullopt;
  if (!box) return std::nullopt;
  // The box has y growing upwards, so its top edge is max.y. On a screen 1280 high, a box from y
  // 1000 to 1200 answers a top of 80 and a height of 200.
  return Json::Array{box->min.x, Service<Screen>().size.y - box->max.y, box->Size().x, box->Size().y};
}

Json Describe(const Object& object) {
  Json::Array components;
  for (const auto& component : object.Components()) components.emplace_back(component->ClassName());
  const Vec3 position = object.Position();

  Json node;
  node.Set("name", object.Name());
  node.Set("components", std::move(components));
  node.Set("position", Json::Array{position.x, position.y, position.z});
  if (const auto* label = object.Find<TextHolder>()) node.Set("text", label->Text());
  if (const auto* tinted = object.Find<Tintable>()) {
    const Color color = tinted->GetColor();
    node.Set("color", Json::Array{color.r, color.g, color.b, color.a});
  }
  if (std::optional<Json> rect = DescribeRect(object)) node.Set("rect", std::move(*rect));
  if (const auto* picture = object.Find<SpriteHolder>(); picture && picture->GetSprite())
    node.Set("sprite", picture->GetSprite()->Name());
  if (const auto* animator = object.Find<Animator>(); animator && animator->Controller())
    node.Set("controller", animator->Controller()->Name());
  node.Set("children", DescribeActive(object.Children()));
  return node;
}

// The world as a nameless node above the roots, so that every answer has the same shape.
Json DescribeWorld() {
  return Json::Object{
      {"name", ""}, {"components", Json::Array{}}, {"children", DescribeActive(World::Current().Roots())}};
}

void Tree(Driver& driver, Arguments& arguments, Json& answer) {
  // A path describes that object itself, without the nameless node.
  answer.Set("tree", arguments.HasMore() ? Describe(driver.Get(arguments.Text())) : DescribeWorld());
}

const Commands kCommands{{"tree", "[PATH]", Tree}};

}  // namespace
}  // namespace drive
