#pragma once

#include <glm/ext/vector_float4.hpp>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/render/Sprite.h"

namespace engine {

class Json;

// The named animations of one thing, in layers: "X.anim.json".
class AnimatorController : public Asset {
 public:
  // In the order of their names in the file.
  enum class Property { Position, X, Y, Rotation, Scale, Color, Alpha, Active, AnchoredPosition };

  struct Keyframe {
    float seconds = 0;
    glm::vec4 value{0};
    Ease ease = Ease::Linear;  // Of the way to it.
  };

  struct Curve {
    static Curve Read(const Json& track);
    glm::vec4 At(float seconds) const;

    std::string path;
    Property property = Property::Position;
    std::vector<Keyframe> keys;
  };

  struct State {
    std::string name;
    float length = 0;
    bool loop = false;
    int next = -1;
    float framesPerSecond = 24;
    std::vector<Ref<Sprite>> frames;
    std::vector<Curve> curves;
  };

  struct Layer {
    // -1 when there is none.
    int Find(std::string_view name) const;

    std::vector<State> states;
    int defaultState = -1;
  };

  static constexpr std::string_view kExtensions[] = {".anim.json"};
  static Ref<AnimatorController> Decode(AssetSource& source, const std::string& path);

  const std::vector<Layer>& Layers() const { return layers_; }

 private:
  // The states stay, since animators point at them, but they no longer do anything.
  void OnUnload() override;

  std::vector<Layer> layers_;
};

}  // namespace engine
