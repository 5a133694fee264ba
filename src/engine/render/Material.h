#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Shader { Sprite, UnlitColor, Greyscale, Video, Glitch, Additive };

// The numbers that shaders read. Only the glitch has any.
class PropertyBlock {
 public:
  static constexpr std::array<std::string_view, 9> kNames = {
      "_GlitchOn", "_NoiseIntensity", "_ScanlineIntensity", "_DistortStrength", "_VerticalDistort",
      "_Speed",    "_Seed",           "_BlockRows",         "_ChannelOffset"};

  // The place of a name in kNames. Throws when there is none.
  static int IdOf(std::string_view name);

  void Set(int id, float value) { values_.at(id) = value; }
  std::optional<float> Get(int id) const { return values_.at(id); }

 private:
  std::array<std::optional<float>, kNames.size()> values_;
};

// A shader with its settings, shared by all who draw with it: "X.material.json".
class Material : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".material.json"};
  static Ref<Material> Decode(AssetSource& source, const std::string& path);

  // Throws when there is no shader of that name.
  static Ref<Material> FromShader(std::string_view name);

  using Asset::Asset;

  Shader shader = Shader::Sprite;
  Color color;
  // For a renderer that brings no sprite of its own.
  Ref<Texture> texture;
  Vec2 textureOffset{0};
  // A renderer's own block holds over these.
  PropertyBlock properties;
};

}  // namespace engine
