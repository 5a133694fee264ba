/*
 * Keeps a list of the panels made so far and a stack of those the back key may close. ShowPanel
 * finds or makes a panel, pushes it if canBackKey is set, then activates, places and shows it;
 * HidePanel starts its hide and pops the stack if that panel lies on top. The stack may hold
 * entries that no longer show, so the back key clears those from its top before it acts on a
 * panel.
 */
#include "foundation/ui/UIManager.h"

#include <algorithm>

#include "engine/host/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "foundation/ports/Guide.h"
#include "foundation/ports/RateDialog.h"
#include "foundation/ports/Spinner.h"
#include "foundation/ports/Toast.h"
#include "foundation/records/SaveData.h"
#include "foundation/ui/UIBase.h"

namespace {

// Indexed by the value of UIType. The empty name fills place 15, which the enum skips, so that
// COINSHOP finds its own at 16. The length follows UInames, but the order must be kept in step by
// hand.
constexpr std::array<std::string_view, UIManager::UInames.size()> kTypeNames = {
    "SETTING",   "START", "GAME",     "MAIN",   "LOAD",          "TIP",      "GAMEOVER",    "REVIVE",
    "CALIBRATE", "RATE",  "PROTOCOL", "PAUSE",  "SKIN",          "MOREGAME", "REWARD",      "",
    "COINSHOP",  "MENU",  "CHECKIN",  "OFFNET", "TutorialPanel", "GUIDEADS", "LOADINGPANEL"};

bool IsShowing(const Handle<UIBase>& panel) {
  // An object already marked for destruction no longer counts, even if it is still switched on.
  return panel && panel->Owner().IsActiveSelf() && !panel->Owner().IsDoomed();
}

std::string TemplateOf(UIType type) {
  // RATE gives "UIPanel/RatePanel/prefab/RatePanel". A value beyond the table makes at() throw.
  return fmt::format("UIPanel/{0}/prefab/{0}", UIManager::UInames.at(static_cast<int>(type)));
}

void Place(UIBase& panel) {
  RectTransform& frame = RectTransform::Ensure(panel.Owner());
  const bool centred = panel.PanelType == UIType::RATE || SaveData::Instance().IsBannerPosBottom;
  // The panel's y becomes 0 in either case; its own x survives unless the panel is to be centred.
  frame.SetAnchoredPosition({centred ? 0 : frame.AnchoredPosition().x, 0});
}

}  // namespace

UIManager& UIManager::Instance() {
  // Serves callers that come before Awake, and looks again once the kept manager is gone, because
  // its handle then tests as empty.
  if (!_instance) {
    const Object* root = Object::FindActive("UICanvas");
    if (!root) throw Error("there is no panel root \"UICanvas\"");
    _instance = root->Get<UIManager>();
  }
  return *_instance;
}

void UIManager::Awake() {
  _instance = this;
  Owner().KeepAcrossScenes();
  uiCanvas = Owner().Get<Canvas>();
}

UIBase& UIManager::ShowPanel(UIType type, bool aimation, const std::function<void(UIBase&)>& action) {
  // A neighbour that wakes first may show a panel before there is a canvas to set up.
  if (uiCanvas && !uiCanvas->Viewer()) uiCanvas->SetCamera(Camera::Main());

  UIBase* known = FindPanel(type);
  UIBase& panel = known ? *known : CreatePanel(type);
  if (panel.canBackKey) panelStack.emplace_back(panel);
  panel.Owner().SetActive(true);
  Place(panel);
  panel.Owner().MakeLastSibling();
  panel.OnShow(aimation);
  // Comes after OnShow, whose base version calls RefreshUI, so that what the caller sets here is
  // not overwritten by it.
  if (action) action(panel);
  // The panel just shown has become the last sibling, so the guide must be moved behind it in the
  // order again.
  if (UIBase* guide = FindPanel(UIType::GUIDEADS)) guide->Owner().MakeLastSibling();
  return panel;
}

void UIManager::HidePanel(UIType type, bool aimation) {
  if (!IsActive(type)) return;
  UIBase& panel = *FindPanel(type);
  if (!panel.canBackKey) return panel.OnHide(aimation);

  Log::Info("HidePanel{}", kTypeNames[static_cast<int>(type)]);
  panel.OnHide(aimation);
  PopIfOnTop(type);
}

void UIManager::HideAllPanel(bool aimation) {
  // A copy, since a panel that hides may create or destroy another.
  for (const Handle<UIBase>& panel : std::vector(panelDict)) {
    // A panel in the copy may have been destroyed while an earlier one was hiding.
    if (!panel) continue;
    Log::Info("HideAllPanel: {}", panel->Owner().Name());
    HidePanel(panel->PanelType, aimation);
  }
}

void UIManager::DestroyPanel(UIType type) {
  UIBase* panel = FindPanel(type);
  if (!panel) return;
  // Leaves the list at once, so that showing this type again makes a new panel instead of finding
  // the one being destroyed. Its entry in panelStack stays until GoBack drops it.
  std::erase(panelDict, Handle<UIBase>(panel));
  panel->Owner().Destroy();
}

bool UIManager::IsActive(UIType type) const { return IsShowing(FindPanel(type)); }

int UIManager::ActiveCount() const {
  // Counts the children of the root, whether or not they are in panelDict.
  return static_cast<int>(std::ranges::count_if(Owner().Children(), &Object::IsActive));
}

void UIManager::ShowTip(const std::string& text, float seconds, bool isWait) {
  Toast& toast = ShowPanel(UIType::TIP, true).Owner().Get<Toast>();
  toast.SetText(text, seconds);
  if (isWait) toast.showTouchBg();
}

void UIManager::ShowLoadingConnect(int timeout) {
  // A second request while the panel shows is dropped, so the first timeout stands.
  if (IsActive(UIType::LOADINGPANEL)) return;
  ShowPanel(UIType::LOADINGPANEL, true,
            [timeout](UIBase& panel) { panel.Owner().Get<Spinner>().ReshUITimeOut(timeout); });
}

// Passes over handles whose panel is gone, and answers null for a type that has not been made yet.
UIBase* UIManager::FindPanel(UIType type) const {
  for (const Handle<UIBase>& panel : panelDict) {
    if (panel && panel->PanelType == type) return panel.Get();
  }
  return nullptr;
}

UIBase& UIManager::CreatePanel(UIType type) {
  UIBase& panel = Service<Resources>().Load<Template>(TemplateOf(type))->Instantiate(&Owner()).Get<UIBase>();
  // PanelType is not among the fields that UIBase describes, so it is set here; FindPanel goes by
  // it.
  panel.PanelType = type;
  panelDict.emplace_back(panel);
  Log::Info("ShowPanel: {}", panel.Owner().Name());
  return panel;
}

// Hiding a panel that lies deeper in the stack changes nothing here and resumes nobody. When the
// top one goes, the panel under it gets OnResume, which makes it touchable again.
void UIManager::PopIfOnTop(UIType type) {
  if (panelStack.empty() || !panelStack.back() || panelStack.back()->PanelType != type) return;
  panelStack.pop_back();
  if (!panelStack.empty() && panelStack.back()) panelStack.back()->OnResume();
}

void UIManager::Update() {
  if (Service<Input>().WentDown(kBackKey)) GoBack();
}

void UIManager::GoBack() {
  // An open guide takes the key for itself, and the stack stays as it is.
  if (IsActive(UIType::GUIDEADS)) return FindPanel(UIType::GUIDEADS)->Owner().Get<Guide>().CompleEndPage();

  // A panel that was shown twice, or hidden while another lay on top, has left an entry behind.
  while (!panelStack.empty() && !IsShowing(panelStack.back())) panelStack.pop_back();

  if (!panelStack.empty()) {
    UIBase& top = *panelStack.back();
    // A busy panel swallows the key; the ones beneath it are not tried.
    if (top.isBusy || !top.canBackKey) return;
    // Told before the hide begins, while the panel is still showing.
    top.AndroidKeyBack();
    // The question about leaving comes up only when the menu is the single active child of the
    // root, so that nothing else is open over it.
    HidePanel(top.PanelType, true);
  } else if (ActiveCount() == 1 && IsActive(UIType::MENU)) {
    ShowPanel(UIType::RATE, true, [](UIBase& panel) { panel.Owner().Get<RateDialog>().SetIsExit(true); });
  }
}
