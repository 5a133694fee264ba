#pragma once

#include "content/art/Svg.h"
#include "content/characters/Pose.h"

namespace content {

// One of the pictures of rigs/pictures/, with a character's parts in its slots and its colours, ready to
// pose.
class Figure {
 public:
  // `character` must outlive it.
  Figure(Job& job, const engine::Json& character, std::string_view picture);

  // The character at rest, with the poses that `frame` names on top.
  Pose PoseOf(const engine::Json& frame) const;
  engine::Picture Draw(const Pose& pose, float density) const;

 private:
  void FillSlots(Job& job);

  const engine::Json& character_;
  Svg picture_;
  pugi::xml_document assembled_;
};

}  // namespace content
