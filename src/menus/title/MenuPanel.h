#pragma once

#include "foundation/ui/UIBase.h"

// The title menu, where the player chooses one of the three modes.
class MenuPanel : public UIBase {
 public:
  static void Describe(Schema<MenuPanel>& schema);

  void IntoStory() { Enter(Mode::Weeks); }
  void IntoFree() { Enter(Mode::Free); }
  void IntoOtherStory() { Enter(Mode::Chapters); }
  void Settingpanel();
  void Skinpanel();
  void AiBtn() {}

 private:
  enum class Mode { Weeks, Free, Chapters };

  void OnEnable() override;
  void Start() override;

  void InitData();
  void Enter(Mode mode);
  static void ShowCheckInPanel();

  // The two singers, who cheer when a mode is entered.
  Handle<Animator> Ge;
  Handle<Animator> Re;
  Handle<Object> bgfont;  // Slides away then.
  Handle<Image> black;
  Handle<Object> BannerMask;

  bool isinto = false;    // An entry is under way.
  int intofreenum = 0;    // This run's entries to free play and the chapters.
  bool isUpLoad = false;  // This run's cloud save has been asked for.
};
