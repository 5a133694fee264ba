#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "BrelvanTools/promo/PromoManager.h"
#include "engine/motion/Tween.h"
#include "services/Engine.h"

class KinefoImage;

// A promotion tile: one of the maker's other apps with its name, its icon and animation taking turns, a
// "new" mark until the player has opened it from a tile, and in its banner form a title, a scrolling
// description and a banner. A tap opens the app's store page.
class AppIcon : public Component {
 public:
  static void Describe(Schema<AppIcon>& schema);

  // Points the tile at an app of the promotion list, or at the rotation's next one.
  void init(int appIndex);
  void RereshData();
  void RefreshIcon();
  void RefreshGif();
  void IconAction();
  void RefreshBanner();
  void LinkToAppStore();

  const std::optional<BrelvanTools::AppData>& GetCurApp() const { return curApp; }

  Handle<Object> nameText;
  Handle<Object> adImage;
  Handle<Object> newIconImage;
  bool isDefault = true;
  bool isBanner = false;
  bool isShowName = true;
  bool isShowGif = true;
  bool isShowAD = true;
  bool isShowNewIcon = true;
  bool isShowBanner = true;
  bool isInitData = true;
  int index = 0;
  Handle<KinefoImage> gifImage;
  Handle<Image> iconImage;
  std::optional<BrelvanTools::AppData> curApp;
  BrelvanTools::PromoManager::AppList apps = std::make_shared<std::vector<BrelvanTools::AppData>>();
  Ref<Sprite> lastLoadIcon;
  Ref<Sprite> lastLoadBanner;
  Handle<KinefoImage> lastGif;
  Sequence seq;

 private:
  void Start() override;

  // Tells the tile of each picture that the manager has, `gifOnlyWhenShown` sparing it an unwanted animation.
  BrelvanTools::PromoManager::AppDataReport Report(bool gifOnlyWhenShown);
  // Takes the entry at `index` and shows its name; false when there is none, or the tile is hidden.
  bool TakeCurrent();
  void BecomeVisible();
  static void Replace(Ref<Sprite>& last, const Ref<Sprite>& next);

  bool touchAreaLinked_ = false;
};
