#pragma once

#include <map>

#include "engine/render/Material.h"

namespace engine {

// The shaders as OpenGL programs, each compiled when it is first used. All write premultiplied colours.
class Programs {
 public:
  Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  ~Programs();

  void Use(Shader shader, bool textured);
  // For the glitch, once it is in use. It reads nothing of its texture outside `uv`.
  void SetGlitch(const PropertyBlock& shared, const PropertyBlock* own, const Rect& uv);

 private:
  std::map<std::pair<Shader, bool>, unsigned> programs_;
  unsigned current_ = 0;
};

}  // namespace engine
