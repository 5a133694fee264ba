#pragma once

#include "foundation/ui/UIScrollItem.h"

// A row of the free-play list: it shows one song, and starts it when tapped.
class SongItem : public UIScrollItem {
 public:
  static void Describe(Schema<SongItem>& schema);

  void init(int entry, const std::vector<SongRef>& scrollList) override;
  void updateItem(int entry) override;
  void refreshUI();
  // Does nothing while another tap's song is starting.
  void OnClikPlay();
  static void OnPlay(const SongRef& song);

  // The songs on display, in every row.
  static inline std::vector<SongRef> songDataList;

  SongRef songData;
  int cirindex = 0;  // The entry that its box last handed to it.

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine Begin(SongRef song);

  static inline Handle<SongItem> starting_;

  Handle<Label> songNameTxt;
  Handle<Image> peopleImg;
  Handle<Object> btnObj;  // Holds the marks.
  int index = 0;
};
