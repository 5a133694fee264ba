#pragma once

#include "foundation/ui/UIScrollItem.h"

class AppIcon;

// A row of the free-play list: it shows one song, and starts it when tapped, or a promotion tile.
class SongItem : public UIScrollItem {
 public:
  static void Describe(Schema<SongItem>& schema);

  void init(int entry, const std::vector<SongRef>& scrollList) override;
  void updateItem(int entry) override;
  // Shows this one song from now on, whatever the shared list holds: for rows outside the list.
  void ShowSong(SongRef song);
  void refreshUI();
  // Every row plays its song at the catalogue's difficulty, so these have nothing to do.
  void initDiffImg() {}
  void onChangeDiffBtn(bool /*isLeft*/) {}
  // Does nothing while another tap's song is starting.
  void OnClikPlay();
  static void OnPlay(const SongRef& song);

  // The songs on display, in every row.
  static inline std::vector<SongRef> songDataList;

  SongRef songData;  // While it is a tile, the last song it showed.
  int songid = 0;
  int songIndex = 0;
  bool isPromo = false;
  int promoIndex = 1;
  int cirindex = 0;  // The entry that its box last handed to it.

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine Begin(SongRef song);
  void Draw(SongRef song);

  static inline Handle<SongItem> starting_;

  Handle<Button> playBtn;
  Handle<Label> songNameTxt;
  Handle<Image> peopleImg;
  Handle<Object> btnObj;  // Holds the marks.
  Handle<Object> promoObj;
  Handle<Object> infoObj;
  Handle<AppIcon> appIcon;
  Handle<Button> adButton;
  int index = 0;
  SongRef ownSong_;  // Set by ShowSong.
};
