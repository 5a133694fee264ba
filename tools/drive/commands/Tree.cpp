#include "drive/Commands.h"

namespace drive {
namespace {

using namespace engine;

Json Describe(const Object& object);

Json DescribeActive(std::span<Object* const> objects) {
  Json list = Json::Array{};
  for (const Object* object : objects) {
    if (object->IsActive()) list.Push(Describe(*object));
  }
  return list;
}

Json Describe(const Object& object) {
  Json::Array components;
  for (const auto& component : object.Components()) components.emplace_back(component->ClassName());
  const Vec3 position = object.Position();

  Json node;
  node.Set("name", object.Name());
  node.Set("components", std::move(components));
  node.Set("position", Json::Array{position.x, position.y, position.z});
  node.Set("children", DescribeActive(object.Children()));
  return node;
}

// The world as a nameless node above the roots, so that every answer has the same shape.
Json DescribeWorld() {
  return Json::Object{
      {"name", ""}, {"components", Json::Array{}}, {"children", DescribeActive(World::Current().Roots())}};
}

void Tree(Driver& driver, Arguments& arguments, Json& answer) {
  answer.Set("tree", arguments.HasMore() ? Describe(driver.Get(arguments.Text())) : DescribeWorld());
}

const Commands kCommands{{"tree", "[PATH]", Tree}};

}  // namespace
}  // namespace drive
