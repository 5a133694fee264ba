#pragma once

#include <any>
#include <vector>

#include "engine/motion/Tween.h"
#include "foundation/ui/UIManager.h"

// The base of every panel: how it comes and goes. Only the UIManager shows and hides one.
class UIBase : public Component {
 public:
  static void Describe(Schema<UIBase>& schema);

  // Cancels a hide that is under way.
  virtual void OnShow(bool aimation);
  virtual void OnHide(bool aimation);
  // Takes it out of a finger's reach, and brings it back.
  virtual void OnPause() { SetTouchable(false); }
  virtual void OnResume() { SetTouchable(true); }
  // At every show.
  virtual void RefreshUI() {}
  // The back key is about to close it.
  virtual void AndroidKeyBack() {}
  virtual void init(const std::any& /*param*/) {}

  // With a canvas group the panel fades; with a frame as well, it pops.
  Handle<Object> bgform;
  Handle<CanvasGroup> canvasGroup;
  // Things in the world that fade with it.
  std::vector<Handle<Object>> objs3D;
  UIType PanelType{};
  bool canBackKey = false;
  // While it is set, the back key leaves the panel alone.
  bool isBusy = false;

 private:
  void SetTouchable(bool touchable);
  void ShowAtOnce();
  void HideAtOnce();
  void Tint3D(const Object& object, Color to, float seconds);
  // Makes an animation part of the current show or hide, so that the next one ends it.
  Tween Keep(Tween animation) { return transition_.emplace_back(animation); }
  void EndTransition();

  std::vector<Tween> transition_;
  Tween hiding_;
};
