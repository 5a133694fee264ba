/*
 * Names the events that are posted on the EventManager buses. Each enumeration, together with the
 * parameter types, selects a bus of its own, so a listener hears only posts that match both. The
 * values are implicit and count up from 0, so a name inserted in the middle renumbers those after
 * it.
 */
#pragma once

// The numbers are what the buses key on, so values that nothing uses keep their place.

enum class GameSceneEvent {
  LoginNote,
  GameStart,
  SoundStart,
  GamePause,
  GameResume,
  NoteCreate,
  NoteTrigger,
  NoteOtherTrigger,
  NoteMiss,
  NoteShit,
  NotePerfect,
  NoteCool,
  NoteCanTrigger,
  Note_Btn_Up,
  Note_Belong_Self,
  Note_Belong_Other,
  Note_Belong_O,
  Note_Belong_Focusother,
  Camera_Return,
  Short_Note_Btn_Up,
  Short_Note_Left_Btn,
  Short_Note_Right_Btn,
  Short_Note_Up_Btn,
  Short_Note_Down_Btn,
  Short_Note_Left_Btn_Up,
  Short_Note_Right_Btn_Up,
  Short_Note_Up_Btn_Up,
  Short_Note_Down_Btn_Up,
  SpecialSceneFar,
  SpecialSceneNear,
  OverGame,
  Revive,
  ReviveSuccess,
  Shake,
  ReactorBeep,
  PlayVideo,
  PlayTalk,
  HudFade,
  HudFadeNote,
  RedToBlack,
  Camera_Add,
  Camera_Extra,
  Camera_Add_null,
  Camera_Add_null_cat,
  Camera_MoveToIn,
  Camera_MOVEX,
  Camera_Deep,
  Camera_Rotate,
  RandomTimeBG,
  SceneUIMaskStart,
  SceneUIMaskCloss,
  FinaleOtherHead,
  CameraThing,
  CanvansUIChange,
  BgFade,
  BgShake,
  GameWarning,
  AgainGame,
  TutorialError,
  PausePanelQuit,
};

enum class MainSceneEvent { ToMian, ToGame, ToAgainPlay };

enum class DataEvent { DataRefresh, TypeBtn, GoogeleDataUpLoad };

enum class GameEvent { HideGameOverInter, changeSkin, HideDailyBoxBtn, BannerShow, BannerHide };

// BannerHide is 2 here and 4 in GameEvent. They travel on separate buses, so posting one does not
// reach listeners of the other.
enum class GameEventForAds { OnEnterGame, OnGameFinished, BannerHide };
