/*
 * Turns the JSON values of a template into typed field values while the template is being copied.
 * Each ReadField overload takes one kind of value, and a shape it cannot use is blamed on that
 * piece of JSON. Plain values need only the JSON, while signal handlers also need the
 * FieldContext, which gives the reading object and the root of the copy. A handler is resolved in
 * steps: its class from the Registry, then a component of that class, then the method bound to
 * that component.
 */
#include "engine/scene/Field.h"

#include <algorithm>

#include "engine/core/TypeName.h"
#include "engine/io/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Component* FindOn(const Object& object, const ComponentClass& type) {
  for (const auto& component : object.Components()) {
    if (type.Includes(*component)) return component.get();
  }
  return nullptr;
}

Component* FindNearest(const FieldContext& context, const ComponentClass& type) {
  Component* found = nullptr;
  // Climbs through every parent, past the copy's root when that has a parent of its own, before
  // the rest of the copy is searched.
  for (const Object* above = &context.object; above && !found; above = above->Parent()) {
    found = FindOn(*above, type);
  }
  // ForEach cannot stop early, so a component already found is carried through the rest of the
  // walk.
  context.root.ForEach([&](const Object& object) { found = found ? found : FindOn(object, type); });
  return found;
}

Signal::Listener ReadHandler(const Json& json, const FieldContext& context) {
  if (json.IsObject()) json.AllowOnly({"call", "with", "on"});
  const Json& call = json.IsObject() ? json["call"] : json;
  const std::string& name = call.String();
  // In "Door::Open" the scope is 4: the class is the first 4 characters, "Door", and the method
  // starts at 4 + 2, "Open".
  const std::size_t scope = name.find("::");
  if (scope == name.npos) call.Fail("a handler is written \"Class::Method\"");

  const ComponentClass& type = Service<Registry>().Named(name.substr(0, scope), call);
  const Json* path = json.Find("on");
  Component* target = path ? FindOn(context.ObjectAt(*path), type) : FindNearest(context, type);
  if (!target) call.Fail(fmt::format("there is no {} to call", name.substr(0, scope)));

  const Json* argument = json.Find("with");
  Signal::Listener listener{type.Bind(*target, name.substr(scope + 2), call, argument, context), name};
  if (argument) listener.argument = argument->IsString() ? argument->String() : argument->Dump();
  return listener;
}

}  // namespace

Object& FieldContext::ObjectAt(const Json& path) const {
  const std::string_view text = path.String();
  // "/" alone leaves an empty path, for which FindChild answers the root itself.
  Object* found = text.starts_with('/') ? root.FindChild(text.substr(1)) : object.FindChild(text);
  if (!found) path.Fail(fmt::format("there is no object \"{}\" from {}", text, object.Path()));
  return *found;
}

std::vector<AssetSource*> SourcesFor(AssetSource* own) {
  std::vector<AssetSource*> sources;
  if (own) sources.push_back(own);
  // When `own` is the built-in source, it is listed once, so that a missing asset is not looked up
  // there twice.
  if (AssetSource* builtIn = World::FindService<Resources>(); builtIn && builtIn != own) {
    sources.push_back(builtIn);
  }
  return sources;
}

Vec2 ReadVec2(const Json& json) {
  if (json.IsNumber()) return Vec2(json.Float());
  if (json.Items().size() != 2) json.Fail("expected [x, y]");
  return {json[0].Float(), json[1].Float()};
}

Vec3 ReadVec3(const Json& json, float z) {
  const std::size_t count = json.Items().size();
  if (count != 2 && count != 3) json.Fail("expected [x, y] or [x, y, z]");
  return {json[0].Float(), json[1].Float(), count == 3 ? json[2].Float() : z};
}

Color ReadColor(const Json& json) {
  if (json.IsString()) {
    // Text that FromHex does not accept falls through to the failure at the end.
    if (const auto color = Color::FromHex(json.String())) return *color;
  } else if (const std::size_t count = json.Items().size(); count == 3 || count == 4) {
    return {json[0].Float(), json[1].Float(), json[2].Float(), count == 4 ? json[3].Float() : 1};
  }
  json.Fail("expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

int ReadChoice(const Json& json, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, json.String());
  // The result is a position, so the order of `names` sets the numbers: "Right" among "Left",
  // "Right" gives 1.
  if (found != names.end()) return static_cast<int>(found - names.begin());
  std::string choices;
  for (std::string_view name : names) choices.append(choices.empty() ? "" : ", ").append(name);
  json.Fail(fmt::format("\"{}\" is none of {}", json.String(), choices));
}

void FailMissingComponent(const Json& path, const std::type_info& type) {
  path.Fail(fmt::format("\"{}\" has no {}", path.String(), TypeName(type)));
}

void ReadField(const Json& json, const FieldContext&, bool& value) { value = json.Bool(); }
void ReadField(const Json& json, const FieldContext&, int& value) { value = json.Int(); }
void ReadField(const Json& json, const FieldContext&, float& value) { value = json.Float(); }
void ReadField(const Json& json, const FieldContext&, std::string& value) { value = json.String(); }
void ReadField(const Json& json, const FieldContext&, Vec2& value) { value = ReadVec2(json); }
void ReadField(const Json& json, const FieldContext&, Vec3& value) { value = ReadVec3(json); }
void ReadField(const Json& json, const FieldContext&, Color& value) { value = ReadColor(json); }

void ReadField(const Json& json, const FieldContext& context, Signal& value) {
  // Handlers are added to what the signal already holds; the list and map overloads clear their
  // value first.
  if (!json.IsArray()) return value.Add(ReadHandler(json, context));
  for (const Json& handler : json.Items()) value.Add(ReadHandler(handler, context));
}

}  // namespace engine
