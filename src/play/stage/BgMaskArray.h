#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "foundation/records/NoteData.h"
#include "services/Engine.h"

// On a stage's "bgmask": the picture that it shows for each of the opponent's lanes.
class BgMaskArray : public Component {
 public:
  static void Describe(Schema<BgMaskArray>& schema) { schema.Field("bgmask", &BgMaskArray::bgmask); }

  std::array<Ref<Sprite>, kLanes> bgmask;
};
