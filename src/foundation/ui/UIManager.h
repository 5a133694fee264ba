#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Engine.h"

class UIBase;

// Opens and closes the panels under the panel root, and answers the back key. A panel is made from its
// template when it is first shown, and then kept.
class UIManager : public Component {
 public:
  enum class UIType {
    SETTING,
    START,
    GAME,
    MAIN,
    LOAD,
    TIP,
    GAMEOVER,
    REVIVE,
    CALIBRATE,
    RATE,
    PROTOCOL,
    PAUSE,
    SKIN,
    MOREGAME,
    REWARD,
    COINSHOP = 16,
    MENU,
    CHECKIN,
    OFFNET,
    TutorialPanel,
    GUIDEADS,
    LOADINGPANEL,
  };

  // The name of each kind's template.
  static constexpr std::array<std::string_view, 23> UInames = {
      "SettingPanel",   "StartPanel",    "GamePanel",     "MainPanel",
      "LoadPanel",      "TipPanel",      "GameOverPanel", "RevivePanel",
      "CalibratePanel", "RatePanel",     "ProtocolPanel", "PausePanel",
      "SkinPanel",      "MoreGamePanel", "RewardPanel",   "",
      "CoinShopPanel",  "MenuPanel",     "CheckInPanel",  "OffNetPanel",
      "TutorialPanel",  "GuideADSPanel", "LoadingPanel"};

  // The newest one to wake, or else the one on "UICanvas". Throws when there is neither.
  static UIManager& Instance();

  // `action` runs once the panel is active and shown.
  UIBase& ShowPanel(UIType type, bool aimation, const std::function<void(UIBase&)>& action = {});
  void HidePanel(UIType type, bool aimation);
  void HideAllPanel(bool aimation);
  void DestroyPanel(UIType type);
  void ShowQueuePanel() {}

  // A panel is active until its hide animation has ended.
  bool IsActive(UIType type) const;
  int ActiveCount() const;

  // Replaces the toast that is showing. With `isWait` it blocks touches.
  void ShowTip(const std::string& text, float seconds, bool isWait = false);
  void ShowLoadingConnect(int timeout);
  void HideLoadingConnect() { HidePanel(UIType::LOADINGPANEL, true); }

 private:
  void Awake() override;
  void Update() override;

  UIBase* FindPanel(UIType type) const;
  UIBase& CreatePanel(UIType type);
  void PopIfOnTop(UIType type);
  void GoBack();

  static inline Handle<UIManager> _instance;
  // In the order of their creation.
  std::vector<Handle<UIBase>> panelDict;
  // What the back key may close, the next one last.
  std::vector<Handle<UIBase>> panelStack;
  Handle<Canvas> uiCanvas;
};

using UIType = UIManager::UIType;
