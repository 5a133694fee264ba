#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/Color.h"
#include "engine/io/AssetSource.h"
#include "engine/io/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

namespace engine {

// What the fields of one object are read against while a template is being copied.
struct FieldContext {
  Object& object;
  Object& root;  // Of the copy.
  // Asked in turn for an asset: the template's own source, then the built-in resources.
  std::span<AssetSource* const> sources;

  // "." is the object itself, "Child" and "../Sibling" are relative, "/Child" starts at the root.
  Object& ObjectAt(const Json& path) const;
};

// `own`, then the built-in resources.
std::vector<AssetSource*> SourcesFor(AssetSource* own);

// The asset from the first source that has it. A missing or damaged one is blamed on `name`.
template <class T>
Ref<T> AssetNamed(const Json& name, std::span<AssetSource* const> sources) {
  const std::string& text = name.String();
  for (AssetSource* source : sources) {
    try {
      if (Ref<T> asset = source->Find<T>(text)) return asset;
    } catch (const Error& failure) {
      name.Fail(failure.what());
    }
  }
  name.Fail("there is no asset \"" + text + "\"");
}

// ReadField(json, context, value) reads one kind of field; overload it beside a type to add another.
void ReadField(const Json& json, const FieldContext&, bool& value);
void ReadField(const Json& json, const FieldContext&, int& value);
void ReadField(const Json& json, const FieldContext&, float& value);
void ReadField(const Json& json, const FieldContext&, std::string& value);
void ReadField(const Json& json, const FieldContext&, Vec2& value);
void ReadField(const Json& json, const FieldContext&, Vec3& value);
void ReadField(const Json& json, const FieldContext&, Color& value);
// "Class::Method", or {"call": "Class::Method", "with": argument, "on": path}, or a list of those. Without
// "on", the component is the nearest of that class on or above the object, else the first in the copy.
void ReadField(const Json& json, const FieldContext& context, Signal& value);

// [x, y], or one number for both.
Vec2 ReadVec2(const Json& json);
// [x, y, z], or [x, y] with the given z.
Vec3 ReadVec3(const Json& json, float z = 0);
// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
Color ReadColor(const Json& json);
// The place of a text among `names`.
int ReadChoice(const Json& json, std::span<const std::string_view> names);

[[noreturn]] void FailMissingComponent(const Json& path, const std::type_info& type);

// A path to an object, or to the object that carries the component.
template <class T>
void ReadField(const Json& json, const FieldContext& context, Handle<T>& value) {
  if (json.IsNull()) {
    value = nullptr;
  } else if constexpr (std::same_as<T, Object>) {
    value = context.ObjectAt(json);
  } else if (!(value = context.ObjectAt(json).Find<T>())) {
    FailMissingComponent(json, typeid(T));
  }
}

template <class T>
void ReadField(const Json& json, const FieldContext& context, Ref<T>& value) {
  value = json.IsNull() ? nullptr : AssetNamed<T>(json, context.sources);
}

template <class T>
void ReadField(const Json& json, const FieldContext& context, std::optional<T>& value) {
  value.reset();
  if (!json.IsNull()) ReadField(json, context, value.emplace());
}

template <class T>
void ReadField(const Json& json, const FieldContext& context, std::vector<T>& value) {
  value.clear();
  for (const Json& item : json.Items()) ReadField(item, context, value.emplace_back());
}

template <class T, std::size_t N>
void ReadField(const Json& json, const FieldContext& context, std::array<T, N>& value) {
  if (json.Items().size() != N) json.Fail("expected a list of " + std::to_string(N));
  for (std::size_t index = 0; index < N; ++index) ReadField(json[index], context, value[index]);
}

template <class T, class Less>
void ReadField(const Json& json, const FieldContext& context, std::map<std::string, T, Less>& value) {
  value.clear();
  for (const auto& [key, item] : json.Members()) ReadField(item, context, value[key]);
}

}  // namespace engine
