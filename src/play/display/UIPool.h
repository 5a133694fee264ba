#pragma once

#include "play/notes/Pool.h"

// The pool of the judgement and combo pop-ups.
class UIPool : public PoolSet {
 public:
  static inline Handle<UIPool> instance;

  UIPool() : PoolSet(15) {}

  // `position` is in the world.
  Object& ReleaseText(const Template& prefab, Object& parent, Vec3 position);
  void ReturnPoolText(Object& popUp);

 private:
  void Awake() override;
};
