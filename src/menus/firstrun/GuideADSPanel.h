#pragma once

#include "foundation/ports/Guide.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class AspectFitter;
}

// The pages that explain the game, turned by their button or by a swipe. The first and the last make room for
// a native ad.
class GuideADSPanel : public UIBase, public Guide {
 public:
  static constexpr int kNextPage = -1;

  static void Describe(Schema<GuideADSPanel>& schema);

  void RefreshUI() override;
  void CompleEndPage() override;

  // Anything but kNextPage stands for the page that `index` already names.
  void OnNextClick(int idx);
  void onTouchUp();

 private:
  static bool CheckIfTablet();
  static bool IsCanShowNativeOverlayAd();
  static float GetNativeOverlayAdHeight();
  static void ShowNativeOverlayAd();
  static void HideNativeOverlayAd();

  void Update() override;

  int LastPage() const { return static_cast<int>(banners.size()) - 1; }
  bool HasEnded() const { return index > LastPage(); }
  void LayOutPages();
  void MakeRoomForAd(bool showing);
  void TurnPage(bool byButton);
  void ShowOnlyButton(int page);
  void ShowControls();
  void End();
  void CompleStartEvent();

  Handle<ScrollView> scrollRect;
  // One of each for every page.
  std::vector<Handle<Image>> banners;
  std::vector<Handle<RectTransform>> bottom;
  std::vector<Handle<RectTransform>> marks;
  std::vector<Handle<Object>> buttons;
  std::vector<Handle<Toggle>> toggles;
  std::vector<Ref<Sprite>> smallSps;
  std::vector<Ref<Sprite>> bigSps;

  Handle<RectTransform> toggleRects;
  // Never drawn: its fitter gives the pictures their size.
  Handle<Image> tempImg;
  Handle<AspectFitter> aspectRatios;
  float animTime = 0.3f;  // Until a page's controls show.
  float addHeight = 50;   // The page dots sit this far above the native ad, below the page button.
  float slideThreshold = 0.2f;

  int index = 0;
  int TouchMaxIndex = 0;
  float countTime = 0;  // On this page.
  bool nativeadLoadFlag = false;
  bool IsEndPage = false;  // The back key may close it.
  RoutineId showingControls_;
  RoutineId allowingBack_;
};
