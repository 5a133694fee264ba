/*
 * Fills a promotion tile from the manager's list. Start, init and RereshData ask the manager for
 * the data of the app at index, and its report calls the refresh methods for the pictures that are
 * there. Each refresh takes the current entry through TakeCurrent, then loads its picture in a
 * routine and makes the tile visible when it arrives. Reports can come again for the same tile, so
 * the refresh methods have to stand being repeated: the blink and the scroll are killed before
 * they start anew, and the touch area is linked once.
 */
#include "online/promo/AppIcon.h"

#include <filesystem>
#include <limits>

#include "BrelvanTools/promo/PromoFiles.h"
#include "BrelvanTools/tools/FileTool.h"
#include "BrelvanTools/tools/PlatformTool.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "online/promo/KinefoImage.h"

namespace {

using BrelvanTools::PromoFiles;
using BrelvanTools::PromoManager;

// Shorter ids are placeholders that name no app.
constexpr std::size_t kShortestPackageId = 4;

// Its blink: shown for 1.5 s, fading out over 0.5 s, hidden for 3 s and fading back over 1 s.
constexpr float kIconShown = 1.5f;
constexpr float kIconFadeOut = 0.5f;
constexpr float kIconHidden = 3;
constexpr float kIconFadeIn = 1;

// A description wider than its mask runs past it to its end and a little further, again and again.
constexpr float kDescriptionDelay = 2;
constexpr float kDescriptionSeconds = 8;
constexpr float kDescriptionOverrun = 50;

// Null until the SDK root has added it; without it the tiles stay as they are.
PromoManager* Manager() { return PromoManager::GetInstance(); }

void SetAlpha(Image& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }

}  // namespace

void AppIcon::Describe(Schema<AppIcon>& schema) {
  schema.Field("nameText", &AppIcon::nameText);
  schema.Field("adImage", &AppIcon::adImage);
  schema.Field("newIconImage", &AppIcon::newIconImage);
  schema.Field("isDefault", &AppIcon::isDefault);
  schema.Field("isBanner", &AppIcon::isBanner);
  schema.Field("isShowName", &AppIcon::isShowName);
  schema.Field("isShowGif", &AppIcon::isShowGif);
  schema.Field("isShowAD", &AppIcon::isShowAD);
  schema.Field("isShowNewIcon", &AppIcon::isShowNewIcon);
  schema.Field("isShowBanner", &AppIcon::isShowBanner);
  schema.Field("isInitData", &AppIcon::isInitData);
  schema.Field("index", &AppIcon::index);
  schema.Field("gifImage", &AppIcon::gifImage);
  schema.Field("iconImage", &AppIcon::iconImage);
  schema.Handler("LinkToAppStore", &AppIcon::LinkToAppStore);
}

void AppIcon::Start() {
  Owner().Get<Button>().onClick.AddListener([this] { LinkToAppStore(); });
  if (nameText) nameText->SetActive(isShowName);
  if (adImage) adImage->SetActive(isShowAD);
  if (newIconImage) newIconImage->SetActive(isShowNewIcon);
  // Without isInitData the tile stays unfilled until init or RereshData is called.
  if (!isInitData) return;
  PromoManager* manager = Manager();
  if (!manager) return;
  apps = manager->appList;
  if (isDefault) index = manager->GetAppIndex();
  manager->DownloadAppData(index, Report(false));
}

// The index given counts only while isDefault is off, as RereshData otherwise asks the manager for
// one.
void AppIcon::init(int appIndex) {
  index = appIndex;
  if (PromoManager* manager = Manager()) apps = manager->appList;
  Object& info = Owner().Parent()->Child("infoMask/Info");
  tween::Complete(info);
  tween::Kill(info);
  const Vec3 at = info.LocalPosition();
  info.SetLocalPosition(Vec3(0, at.y, at.z));
  if (iconImage) iconImage->SetSprite(nullptr);
  // Pictures still loading for the former app must not land on the new one. RereshData comes after
  // this, or the loads it asks for could be stopped too.
  StopAllRoutines();
  RereshData();
}

void AppIcon::RereshData() {
  PromoManager* manager = Manager();
  if (!manager) return;
  apps = manager->appList;
  if (isDefault) index = manager->GetAppIndex();
  // An index outside the list leaves the former app in place, and a tap goes on opening that one.
  if (index >= 0 && index < static_cast<int>(apps->size())) curApp = (*apps)[index];
  manager->DownloadAppData(index, Report(true));
}

PromoManager::AppDataReport AppIcon::Report(bool gifOnlyWhenShown) {
  // The answer can come after the tile is gone, which the handle shows and a plain pointer would
  // not.
  const Handle<AppIcon> tile = this;
  return [tile, gifOnlyWhenShown](bool isIcon, bool isGif, bool isBanner) {
    if (!tile) return;
    if (isIcon) tile->RefreshIcon();
    if (isGif && (!gifOnlyWhenShown || tile->isShowGif)) tile->RefreshGif();
    if (isBanner) tile->RefreshBanner();
  };
}

bool AppIcon::TakeCurrent() {
  // A report can arrive long after the request, so the index is checked again here, and a hidden
  // tile starts no routine.
  if (index < 0 || index >= static_cast<int>(apps->size()) || !Owner().IsActive()) return false;
  curApp = (*apps)[index];
  if (nameText) nameText->Get<Label>().SetText(curApp->name);
  return true;
}

void AppIcon::BecomeVisible() {
  if (auto* group = Owner().Find<CanvasGroup>()) group->SetAlpha(1);
}

void AppIcon::Replace(Ref<Sprite>& last, const Ref<Sprite>& next) {
  // The same sprite can arrive twice, and releasing it would take the texture from the image that
  // shows it. Callers set the new sprite first, so the old texture is no longer on show there when
  // it goes.
  if (last && last != next) last->texture->Release();
  last = next;
}

void AppIcon::RefreshIcon() {
  if (!TakeCurrent()) return;
  if (newIconImage && isShowNewIcon)
    newIconImage->SetActive(Manager() && Manager()->IsNewApp(curApp->packageName));
  StartRoutine(BrelvanTools::FileTool::IEGetSprite2dFromUrl(curApp->iconPath, [this](Ref<Sprite> icon) {
    if (iconImage) iconImage->SetSprite(icon);
    BecomeVisible();
    Replace(lastLoadIcon, icon);
  }));
}

void AppIcon::RefreshGif() {
  if (!isShowGif || !TakeCurrent()) return;
  // The icon returns to full strength before the file is looked for, so a tile without an
  // animation shows its icon steadily.
  seq.Kill();
  if (iconImage) {
    tween::Complete(*iconImage);
    tween::Kill(*iconImage);
    SetAlpha(*iconImage, 1);
  }
  KinefoImage& gif = *gifImage;
  // Stopping is only for a playing animation; the tile asks often, and need not be told so.
  if (gif.nowState == KinefoImage::State::Playing || gif.nowState == KinefoImage::State::Pause) gif.Stop();
  const std::filesystem::path file = DataManager::promoPath / (curApp->packageName + PromoFiles::kGif);
  if (!exists(file)) {
    gif.Clear();
    return;
  }
  const Handle<AppIcon> tile = this;
  // The icon starts to blink only once the animation is loaded; before that there would be nothing
  // to see in its gaps.
  gif.StartRoutine(gif.SetGifFromFileCoroutine(file, curApp->packageName, true, [tile] {
    if (!tile) return;
    tile->BecomeVisible();
    tile->IconAction();
  }));
}

void AppIcon::IconAction() {
  if (!iconImage) return;
  Image& icon = *iconImage;
  SetAlpha(icon, 1);
  seq.Kill();
  // One round takes 6 s and ends at the alpha it began with, so it repeats without a jump.
  seq = Sequence(icon)
            .Wait(kIconShown)
            .Append(tween::Fade(icon, 0.f, kIconFadeOut))
            .Wait(kIconHidden)
            .Append(tween::Fade(icon, 1.f, kIconFadeIn));
  seq.Loops(kForever);
}

void AppIcon::RefreshBanner() {
  if (!TakeCurrent() || !isBanner) return;
  try {
    Object& parent = *Owner().Parent();
    parent.Child("title").Get<Label>().SetText(curApp->name);
    Object& info = parent.Child("infoMask/Info");
    auto& description = info.Get<Label>();
    description.SetText(curApp->description);
    // A listener added at each report would open the store several times for one tap.
    if (!touchAreaLinked_) {
      // The touch area can outlive the tile.
      parent.Child("touchArea").Get<Button>().onClick.AddListener([tile = Handle<AppIcon>(this)] {
        if (tile) tile->LinkToAppStore();
      });
      touchAreaLinked_ = true;
    }
    // Measured without a limit, the width is that of the text on one line. At 500 in a mask of 300
    // the text runs to x = -250; one that fits gets no animation.
    const float wide = description.PreferredSize(std::numeric_limits<float>::infinity()).x;
    const float room = RectTransform::Of(parent.Child("infoMask"))->Size().x;
    if (wide > room) {
      // From where it starts each time, so that a second report does not run it twice.
      tween::Kill(info);
      const Vec3 at = info.LocalPosition();
      info.SetLocalPosition(Vec3(0, at.y, at.z));
      tween::MoveLocalX(info, -(wide - room + kDescriptionOverrun), kDescriptionSeconds)
          .Delay(kDescriptionDelay)
          .Loops(kForever);
    }
    if (!isShowBanner) return;
    // The banner's image may be gone by the time its picture arrives, hence the handle.
    Handle<Image> banner = parent.Child("bannerImg").Get<Image>();
    StartRoutine(
        BrelvanTools::FileTool::IEGetSprite2dFromUrl(curApp->bannerPath, [this, banner](Ref<Sprite> picture) {
          if (banner) banner->SetSprite(picture);
          BecomeVisible();
          Replace(lastLoadBanner, picture);
        }));
  } catch (const std::exception&) {
    // A banner tile whose template lacks a part shows what it can.
  }
}

void AppIcon::LinkToAppStore() {
  if (!curApp || curApp->packageName.size() < kShortestPackageId) return;
  const std::string& package = curApp->packageName;
  if (PromoManager* manager = Manager(); manager && manager->IsNewApp(package)) {
    // Telling the manager as well keeps the mark from coming back at the next icon refresh.
    manager->SetIsNewFasle(package);
    if (newIconImage) newIconImage->SetActive(false);
  }
  BrelvanTools::PlatformTool::Application_link(package, BrelvanTools::PlatformTool::kAndroidStore);
}
