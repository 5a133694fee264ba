#pragma once

#include "foundation/ports/MainScreen.h"
#include "foundation/records/SongData.h"
#include "foundation/ui/UIBase.h"

class SongScroll;

// The main screen: the week map, the free-play list or the chapter list, under a bar with the coins.
class MainPanel : public UIBase, public MainScreen {
 public:
  static void Describe(Schema<MainPanel>& schema);

  // Fills the free-play list with the whole catalogue.
  void InitIntoFree();
  // Marks the check-in entry, and opens the check-in, while today's song is unclaimed.
  void CheckInPanel();
  void ShowCheckInPanel();

  // The series tabs of the free-play list.
  void onTypeBtn(int type);
  void onTypeBtnDown(Handle<Object> obj);
  void onTypeBtnUp(Handle<Object> obj);
  void showTypeSound();
  // The bottom tabs.
  void onViewBtn(int id);
  // Starts the chosen week's current song.
  void testStory();

  void onRewardBtn();
  void onSettingBtn();
  void onSkinBtn();
  void onCoinShopBtn();
  void onMoreGameBtn();
  void closs();
  // The views redraw themselves, so these have nothing to do.
  void refreshUI() {}
  void refreshSongitemUI() {}

  bool IsOnFirstSongTab() const override { return currentType == 0; }
  void FillSongList() override { InitIntoFree(); }
  void OfferCheckIn() override { CheckInPanel(); }

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowTxt();
  void ShowSongs(const std::vector<SongRef>& songs);
  void MakeRoomForBanner(float height);
  // Lets the week's start button be pressed again.
  void adstart();
  void NewPlay();
  void startGame();

  Handle<Label> Coin_txt;
  Handle<Label> title_;
  Handle<RectTransform> bgImg;
  Handle<Object> BannerMask;
  Handle<Object> StoryModel;
  Handle<Object> FreeModel;
  Handle<SongScroll> songScroll;
  // The box around the list, whose lower edge keeps clear of the tab row.
  Handle<RectTransform> songListBox;
  float songListBottom = 0;  // The box's lower edge as the template lays it out, with the banner shown.
  Handle<Object> OtherStoryModel;
  // A template may leave out any of these.
  Handle<Object> typeBtnObj;
  Handle<Object> bottomBtnObj;
  Handle<Object> redpoint;  // Its parent is the check-in entry.
  Handle<Button> adButton;  // Starts the week.

  int currentType = 0;
};
