/*
 * Leads from the title into one of three modes, or opens the settings or skins panel. The mode
 * buttons share Enter, which records the mode in SaveData, starts the leaving motion and loads the
 * main scene after a short delay. `isinto` turns away further presses in the meantime. Enabling
 * the panel resets that flag and the title's position, so an entry that was cut short does not
 * leave the buttons dead.
 */
#include "menus/title/MenuPanel.h"

#include "engine/io/Preferences.h"
#include "engine/motion/animator/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/scenes/LoadScene.h"
#include "foundation/screen/MainCamera.h"
#include "menus/PanelCalls.h"
#include "online/save/GPGSSaveManager.h"

namespace {

constexpr float kBannerLift = 20;
constexpr float kLeaveSeconds = 0.3f;

void Open(UIType panel) {
  PlayInterfaceSound(MusicName::confirmMenu);
  UIManager::Instance().ShowPanel(panel, true);
}

}  // namespace

void MenuPanel::Describe(Schema<MenuPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("Ge", &MenuPanel::Ge);
  schema.Field("Re", &MenuPanel::Re);
  schema.Field("bgfont", &MenuPanel::bgfont);
  schema.Field("black", &MenuPanel::black);
  schema.Field("BannerMask", &MenuPanel::BannerMask);
  schema.Handler("IntoStory", &MenuPanel::IntoStory);
  schema.Handler("IntoFree", &MenuPanel::IntoFree);
  schema.Handler("IntoOtherStory", &MenuPanel::IntoOtherStory);
  schema.Handler("Settingpanel", &MenuPanel::Settingpanel);
  schema.Handler("Skinpanel", &MenuPanel::Skinpanel);
  schema.Handler("AiBtn", &MenuPanel::AiBtn);
}

void MenuPanel::OnEnable() {
  InitData();
  // Also clears the 0.8 black that Enter fades to.
  tween::Fade(*black, 0, 0.5f);
  const Handle<GPGSSaveManager>& account = GPGSSaveManager::Instance;
  // The exchange comes last, so the flag is used up only once the player is signed in. Until then
  // each enabling tries again.
  if (account && account->GoogleLoginSuccess && !std::exchange(isUpLoad, true)) {
    EventManager<DataEvent>::PostNotification(DataEvent::GoogeleDataUpLoad, this);
  }
}

void MenuPanel::InitData() {
  // The last entry's slide may still be running, or its delay may have ended with the panel.
  tween::Kill(*bgfont);
  isinto = false;
  bgfont->SetLocalPosition(Vec3(0));
}

void MenuPanel::Start() {
  BannerMask->SetActive(true);
  // Belongs in Start, which runs once: the lift is added to the current position, so repeating it
  // would raise the singers by 20, then 40.
  for (const Handle<Animator>& singer : {Ge, Re}) {
    RectTransform& frame = singer->Owner().Get<RectTransform>();
    frame.SetAnchoredPosition(frame.AnchoredPosition() + Vec2(0, kBannerLift));
  }
  if (!Service<Preferences>().HasKey("GuideADSPanel")) {
    UIManager::Instance().ShowPanel(UIType::GUIDEADS, false);
  }
}

void MenuPanel::Enter(Mode mode) {
  if (std::exchange(isinto, true)) return;
  // The load is asked for after 0.15 seconds, halfway through the 0.3-second slide and fade.
  After(0.15, [this] {
    isinto = false;
    LoadScene::Instance->LoadGametoMain(nullptr);
  });
  // Weeks sets both flags false, Free sets only the first, and Chapters sets both true.
  SaveData::Instance().IsFreeMode = mode != Mode::Weeks;
  SaveData::Instance().IsOtherStoryMode = mode == Mode::Chapters;

  MainCamera::_instance->ShaderBlack();
  tween::MoveLocalY(*bgfont, -200, kLeaveSeconds);
  tween::Fade(*black, 0.8f, kLeaveSeconds);
  PlayInterfaceSound(MusicName::confirmMenu);
  for (const Handle<Animator>& singer : {Ge, Re}) singer->Play("on", 0, 0);
  // Weeks stops at the first test and is not counted, so this runs on the first entry to either of
  // the other modes.
  if (mode != Mode::Weeks && intofreenum++ == 0) ShowCheckInPanel();
}

// It only starts the seven days; the main screen shows them.
void MenuPanel::ShowCheckInPanel() {
  // `day` is a reference into the save. A count already begun is not zero and stays as it is.
  if (int& day = SaveData::Instance().CheckInOnlineday; day == 0) day = 1;
}

void MenuPanel::Settingpanel() { Open(UIType::SETTING); }

void MenuPanel::Skinpanel() { Open(UIType::SKIN); }
