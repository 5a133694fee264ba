#pragma once

#include "foundation/ui/UIBase.h"

// The settings dialog: the player's three switches, and the ways to the timing, the store page, the tutorial
// and the games-service sign-in.
class SettingPanel : public UIBase {
 public:
  static void Describe(Schema<SettingPanel>& schema);

  void onMusicBtn();
  void onSoundBtn();
  void onVibrateBtn();
  void onCailBtn();
  void onRateBtn();
  void onTutorialBtn();
  void OnPlaySong();
  void GPLogin();
  void oncloss();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the "on" face of a switch's row exactly when it is on.
  void ShowSwitch(std::string_view row, bool on) const;
  // Turns a switch over and shows its new face; answers whether it is now on.
  bool Flip(std::string_view row, bool& on) const;
  void ShowSignIn() const;
  void MakeRoomForBanner(float bottom) const;

  Handle<Object> itemContent;
  Handle<ScrollView> scrollRect;
  Handle<RectTransform> settingScrollTs;
};
