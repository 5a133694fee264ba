/*
 * Hands out pooled pop-ups placed, active and at scale 1, and whitens their image on return so
 * that no tint reaches the next use.
 */
#include "play/display/UIPool.h"

#include "engine/ui/Image.h"
#include "play/flow/SceneSingleton.h"

void UIPool::Awake() { BecomeInstance(instance, *this); }

Object& UIPool::ReleaseText(const Template& prefab, Object& parent, Vec3 position) {
  Object& popUp = Take(prefab);
  popUp.SetParent(&parent);
  popUp.SetPosition(position);
  popUp.SetLocalScale(Vec3(1));
  popUp.SetActive(true);
  return popUp;
}

void UIPool::ReturnPoolText(Object& popUp) {
  if (auto* image = popUp.Find<Image>()) image->SetColor(kWhite);
  Return(popUp);
}
