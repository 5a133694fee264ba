/*
 * Makes materials from a shader's name or from a JSON description. Both ways turn names into
 * places in fixed lists, which serve as enum values and property ids, so the order of those lists
 * matters.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Field.h"

namespace engine {
namespace {

// In the order of Shader.
constexpr std::string_view kShaderNames[] = {"Sprites/Default", "Unlit/OVRScreenFade", "Sprites/Greyscale",
                                             "Unlit/Video",     "SpriteNoise2D",       "Sprites/Additive"};

// The place found is the value itself: "Unlit/Video" is at 3, which is Shader::Video, and "_Speed"
// has property id 5.
int IndexOf(std::span<const std::string_view> names, std::string_view name, std::string_view kind) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw Error("there is no {} \"{}\"", kind, name);
  return static_cast<int>(found - names.begin());
}

}  // namespace

int PropertyBlock::IdOf(std::string_view name) { return IndexOf(kNames, name, "shader property"); }

Ref<Material> Material::FromShader(std::string_view name) {
  auto material = std::make_shared<Material>(std::string(name));
  material->shader = static_cast<Shader>(IndexOf(kShaderNames, name, "shader"));
  return material;
}

Ref<Material> Material::Decode(AssetSource& source, const std::string& path) {
  const Json json = Json::Parse(source.Read(path), source.Describe(path));
  json.AllowOnly({"shader", "color", "texture", "target", "properties"});
  auto material = std::make_shared<Material>();
  material->shader = static_cast<Shader>(ReadChoice(json["shader"], kShaderNames));
  if (const Json* color = json.Find("color")) material->color = ReadColor(*color);
  if (const Json* name = json.Find("texture")) {
    // The name is that of a sprite, but only its texture is kept, not the part of the picture that
    // it shows.
    material->texture = AssetNamed<Sprite>(*name, SourcesFor(&source))->texture;
  }
  // Read after "texture", so the target wins when both are given.
  if (const Json* name = json.Find("target")) {
    material->texture = AssetNamed<RenderTexture>(*name, SourcesFor(&source));
  }
  if (const Json* properties = json.Find("properties")) {
    for (const auto& [name, value] : properties->Members()) {
      // Checked ahead of IdOf, so that the failure is raised on the JSON value concerned.
      if (std::ranges::count(PropertyBlock::kNames, name) == 0) value.Fail("no shader has this property");
      material->properties.Set(PropertyBlock::IdOf(name), value.Float());
    }
  }
  return material;
}

}  // namespace engine
