#pragma once

#include "services/Engine.h"

// Showers of ten coins that fly from one place to another.
class CollectCoinsEff : public Component {
 public:
  // In the parent's space. `scaleObj`, if any, bounces as each coin arrives.
  static void CollectCoin(Object& parent, Vec3 starPos, Vec3 endPos, Handle<Object> scaleObj);
  // These two are in world space.
  static void CollectCoinWorldPos(Object& parent, Vec3 starPos, Vec3 endPos, bool isCoin);
  static void CollectCoinCurvy(Object& parent, Vec3 starPos, Vec3 endPos, Vec3 controlPos);
};
