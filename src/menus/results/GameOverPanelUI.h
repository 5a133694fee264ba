#pragma once

#include "foundation/records/SongData.h"
#include "foundation/ui/UIBase.h"

class GameDataUI;
class SongItem;

// The end-of-song results: the counts rise into place, a pointer sweeps a coin meter that a video pays out,
// and the next song, a harder replay and five more songs are offered.
class GameOverPanelUI : public UIBase {
 public:
  static void Describe(Schema<GameOverPanelUI>& schema);

  // The song last started, which a replay starts again.
  static inline SongRef SongData;

  void initGameOver();
  void ShowText(const GameDataUI& result);
  // The coins for where the pointer stands now, shown on `GoldNum`.
  void CheckPoniterAnmi();
  void NextDiffShow();
  void NextDiffBtn();
  void AgainGameBtn();
  void OnClikPlay(SongRef song);
  void onNextBtn();
  void onGetCoinBtn_x3();
  void GoToMain();
  void reFreshUI();
  void initSongList();

  int StartValue = 0;
  int xGold = 0;
  float Gold_Pos_x = 0;
  bool isHideInter = false;
  bool isGetCoinSuccess = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void CountUp(Label& label, int from, int to);
  // Sweeps the pointer from where it stands to the right end, and then back and forth without end.
  void SwingPointer();
  void PauseAt(float x);
  void PayCoins();
  void UnlockNext();
  void StartNext();
  Routine Play(SongRef song);
  static void OnPlay(const SongRef& song);

  Handle<Label> Song_txt;
  Handle<Label> Score_txt;
  Handle<Label> Sick_txt;
  Handle<Label> Good_txt;
  Handle<Label> Bad_txt;
  Handle<Label> Shit_txt;
  Handle<Label> Gold_txt;
  Handle<Label> Again_txt;
  Handle<Label> GoldNum;
  Handle<Label> coinTxt;

  Handle<Object> nextBtnObj;
  Handle<Object> getCoinBtnObj;
  Handle<Object> songScroll;
  Handle<Object> songContent;
  Handle<Object> Pointer;
  Handle<Object> rect;
  Handle<Object> MoveXGold;
  Handle<Object> Get_Gold;
  Handle<Object> ScrollObj;
  Handle<Object> Again_Tex;
  Handle<Object> Again_Tet;
  Handle<Object> BGImg;
  Handle<Button> adButton_Next;
  Handle<Button> adButton_coin;
};
