#pragma once

#include "foundation/ports/RateDialog.h"
#include "foundation/ui/UIBase.h"

// Asks for a rating after a song, and is also the exit dialog. Its opener sets the mode.
class RatePanel : public UIBase, public RateDialog {
 public:
  static void Describe(Schema<RatePanel>& schema);

  void SetIsExit(bool value) override;
  void AndroidKeyBack() override;

  // From 1 to 5.
  void StarTouch(int num);
  void RateUs();
  void CloseClick();
  void NoNowClick();
  void Exit();

 private:
  static constexpr int kStars = 5;

  void OnDisable() override;

  void TwinkleStars(const Object& layout);
  void LightStar(int index, bool lit);

  std::array<Ref<Sprite>, 2> starsSp;  // Unlit, lit.
  std::array<Handle<Object>, kStars> starsBtn;
  Handle<Object> rateNode;
  Handle<Object> adNode;      // The exit layout once the player has rated.
  Handle<Object> adExitNode;  // The exit layout with stars.
  Handle<Object> closeBtn;
  Handle<Label> exitText;
  Handle<Label> notText;
  Handle<Object> cancelObj;
  int starNum = 1;
  bool isExit = false;
  bool isCanKeyBack = true;
};
