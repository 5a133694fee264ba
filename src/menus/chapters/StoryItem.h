#pragma once

#include "foundation/ports/ChapterRow.h"
#include "foundation/records/SongData.h"
#include "menus/chapters/StoryGroundData.h"
#include "services/Engine.h"

// A week row of a chapter: a short run of songs, played one after another.
class StoryItem : public Component, public ChapterRow {
 public:
  static void Describe(Schema<StoryItem>& schema);

  // Once, when the row is built.
  void GetData(const StoryGroundData& row);
  // `rows` are those of its chapter, one of which it may be waiting for.
  void AllReshUI(const std::vector<Handle<StoryItem>>& rows);

  void OnClikPlay();
  void OnPlay();
  void ConnectPlay();
  void PlayGame() { LoadStroyData(); }
  void CoinBtn();
  void WatchAdBtn();

  void SaveStroyData();
  void SaveProgress() override { SaveStroyData(); }

 private:
  void OnDisable() override;

  std::string Key(std::string_view name) const;
  void LoadStroyData();
  void SongItemReshUI();
  // Shows one child of `Btn`.
  void ShowControl(std::string_view name);
  void Unlock();
  SongRef SongAt(int index) const;

  // The row whose tap is about to start a song.
  static inline Handle<StoryItem> starting_;

  Handle<Image> CurSongImage;
  Handle<Label> CurSong_Week;
  Handle<Label> CurSong_Name;
  Handle<Label> price;
  Handle<Object> ClearImg;
  Handle<Object> Btn;
  Handle<RectTransform> proshow;
  Handle<Object> icongroud;
  Ref<Template> iconSlot;

  int StoryItemId = 0;
  int group = 0;
  std::string unlockType;
  int unlockNum = 0;
  int SongCout = 0;
  bool IsUnlock = false;
};
