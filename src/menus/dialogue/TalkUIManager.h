#pragma once

#include <vector>

#include "menus/dialogue/TalkScript.h"
#include "play/ports/DialoguePlayer.h"
#include "services/Engine.h"

class TalkBox;

// Plays the dialogue before a song, and then lets the notes start: as a chat, or on the stage's text bar,
// which a narration may precede.
class TalkUIManager : public Component, public DialoguePlayer {
 public:
  static void Describe(Schema<TalkUIManager>& schema);

  // The chat. A tap finishes the line that is typing, or else opens the next.
  void FristTalk();
  void NextTalk();
  // The narration and the text bar. They go on by themselves, and a tap hurries a line.
  void Appendix_FristTalk();
  void Appendix_NextTalk();
  void Vantolux_FristTalk();
  void Vantolux_NextTalk();

  void initTalkUI();

 private:
  void Awake() override;
  void OnEnable() override { initTalkUI(); }
  void OnDisable() override { StopVoice(); }
  void Begin(Script script) override;

  void StartLine(const TalkLine& line);
  void FinishLine(const TalkLine& line);
  void EndChat();
  void ChangeTalkBar(const std::string& talkname);
  void ChangeTalkSound(const TalkLine& line);
  void BringIn(Object& portrait, const std::string& talkname);
  Object& PortraitOf(const std::string& talkname) const;
  bool& HasEntered(const std::string& talkname);
  void AnimatorStop(const TalkLine& line);
  void StopVoice();
  void SongInfo();

  // StageTalk.cpp
  using Step = void (TalkUIManager::*)();
  void TakeTaps(const Object& button, Step next);
  // Types, holds and fades a line, or hurries it after a tap; then counts it, and calls `next`.
  void PlayText(Label& label, const TalkLine& line, float fadeDuration, int& index, Step next);

  Ref<Template> TalkPre;
  Handle<Object> Talkui;
  Handle<RectTransform> Content;
  // By speaker: the frame of the log, and the box of a line.
  std::vector<Ref<Sprite>> TalkBar;
  std::vector<Ref<Sprite>> TalkImg;
  Handle<Image> Talk;
  Handle<Image> WhileMaskObj;
  Handle<RectTransform> Songinfo;
  Handle<Label> Songinfotext;
  Handle<Object> OT;
  Handle<Object> GF;
  Handle<Object> BF;

  int nowTalk = 0;
  bool istalkend = false;
  Handle<TalkBox> box_;  // The newest.
  // The opponent, the player and the companion have come on; their portraits come on once a scene.
  bool isot = false;
  bool isbf = false;
  bool isgf = false;
  std::string_view voice_;

  Handle<Label> sceneTxt;
  Handle<Label> sceneVelmoTxt;
  int Appendix_nowTalk = 0;
  bool Appendix_istalkend = false;
  bool PlayTextseq_Playing = false;  // The current line has been tapped,
  bool IsClickTalk = false;          // and is being hurried.
};
