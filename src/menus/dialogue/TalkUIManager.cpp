#include "menus/dialogue/TalkUIManager.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "engine/motion/Tween.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/audio/AudioManager.h"
#include "menus/dialogue/TalkBox.h"
#include "menus/dialogue/TxtSong.h"
#include "play/flow/SongEvents.h"

namespace {

constexpr float kLettersPerSecond = 15;
// In the order of TalkBar and TalkImg.
constexpr std::array<std::string_view, 10> kStyledSpeakers{"bf",    "gf",    "red",    "green", "yellow",
                                                           "white", "black", "maroon", "grey",  "pink"};

std::string DisplayName(const std::string& speaker) {
  if (speaker == "bf") return "Boyfriend";
  if (speaker == "gf") return "Girlfriend";
  return ToUpper(speaker.substr(0, 1)) + speaker.substr(1);
}

std::string_view VoiceOf(const std::string& speaker) {
  if (speaker == "bf") return MusicName::bf;
  return speaker == "gf" ? MusicName::gf : MusicName::i;
}

}  // namespace

void TalkUIManager::Describe(Schema<TalkUIManager>& schema) {
  schema.Field("TalkPre", &TalkUIManager::TalkPre);
  schema.Field("Talkui", &TalkUIManager::Talkui);
  schema.Field("Content", &TalkUIManager::Content);
  schema.Field("TalkBar", &TalkUIManager::TalkBar);
  schema.Field("TalkImg", &TalkUIManager::TalkImg);
  schema.Field("Talk", &TalkUIManager::Talk);
  schema.Field("WhileMaskObj", &TalkUIManager::WhileMaskObj);
  schema.Field("Songinfo", &TalkUIManager::Songinfo);
  schema.Field("Songinfotext", &TalkUIManager::Songinfotext);
  schema.Field("OT", &TalkUIManager::OT);
  schema.Field("GF", &TalkUIManager::GF);
  schema.Field("BF", &TalkUIManager::BF);
  schema.Handler("NextTalk", &TalkUIManager::NextTalk);
}

void TalkUIManager::Awake() {
  // The typing stands still under the pause dialog, but a voice would chatter on.
  SceneBus::AddListener(GameSceneEvent::GamePause, this, [this] { StopVoice(); });
}

void TalkUIManager::initTalkUI() {
  istalkend = false;
  nowTalk = 0;
}

void TalkUIManager::Begin(Script script) {
  switch (script) {
    case Script::Classic: return FristTalk();
    case Script::Story: return Vantolux_FristTalk();
    case Script::NarratedStory: return Appendix_FristTalk();
  }
}

void TalkUIManager::FristTalk() {
  if (istalkend) return;
  Talkui->SetActive(true);
  NextTalk();
}

void TalkUIManager::NextTalk() {
  if (istalkend) return;
  const std::vector<TalkLine>& lines = TxtSong::instance->script.lines;
  if (nowTalk >= std::ssize(lines)) return EndChat();
  box_ && !box_->IsEnd ? FinishLine(lines[nowTalk]) : StartLine(lines[nowTalk]);
}

void TalkUIManager::StartLine(const TalkLine& line) {
  box_ = TalkPre->Instantiate(&Content->Owner()).Get<TalkBox>();
  // The player may have scrolled back.
  Content->SetAnchoredPosition({0, 0});
  box_->Talkname->SetText(DisplayName(line.TalkName));
  ChangeTalkBar(line.TalkName);
  ChangeTalkSound(line);
  tween::Type(*box_->Talkabout, line.TalkAbout, kLettersPerSecond)
      .BySpeed()
      .Eased(Ease::Linear)
      .Then([this, line] { FinishLine(line); });
}

void TalkUIManager::FinishLine(const TalkLine& line) {
  tween::Kill(*box_->Talkabout);
  box_->Talkabout->SetText(line.TalkAbout);
  box_->IsEnd = true;
  StopVoice();
  AnimatorStop(line);
  ++nowTalk;
}

void TalkUIManager::EndChat() {
  istalkend = true;
  tween::Fade(*WhileMaskObj, 0, 0.2f);
  tween::SlideY(Talkui->Get<RectTransform>(), -800, 0.2f).Then([this] {
    Talkui->SetActive(false);
    SongInfo();
  });
  SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
}

void TalkUIManager::ChangeTalkBar(const std::string& talkname) {
  AudioManager::Instance->PlaySound(MusicName::clickText);
  const std::size_t index = std::ranges::find(kStyledSpeakers, talkname) - kStyledSpeakers.begin();
  if (index == kStyledSpeakers.size()) return;
  Talk->SetSprite(TalkBar.at(index));
  box_->Talkimg->SetSprite(TalkImg.at(index));
}

void TalkUIManager::ChangeTalkSound(const TalkLine& line) {
  Object& portrait = PortraitOf(line.TalkName);
  if (!std::exchange(HasEntered(line.TalkName), true)) BringIn(portrait, line.TalkName);
  Animator& animator = portrait.Get<Animator>();
  animator.speed = 1;
  animator.Play(line.TalkAnimation);
  portrait.Get<Image>().SetNativeSize();
  voice_ = VoiceOf(line.TalkName);
  AudioManager::Instance->PlaySound(voice_, false, true);
}

void TalkUIManager::BringIn(Object& portrait, const std::string& talkname) {
  portrait.Get<Animator>().SetController(
      Service<Resources>().Find<AnimatorController>("DialogueBox/TalkAniContro/" + talkname + "_image"));
  RectTransform& frame = portrait.Get<RectTransform>();
  if (talkname == "gf") {
    tween::SlideY(frame, 230, 0.4f);
  } else {
    tween::SlideX(frame, talkname == "bf" ? -70 : 70, 0.5f);
  }
  tween::Fade(portrait.Get<Image>(), 1, 0.5f);
}

Object& TalkUIManager::PortraitOf(const std::string& talkname) const {
  if (talkname == "bf") return *BF;
  return talkname == "gf" ? *GF : *OT;
}

bool& TalkUIManager::HasEntered(const std::string& talkname) {
  if (talkname == "bf") return isbf;
  return talkname == "gf" ? isgf : isot;
}

void TalkUIManager::AnimatorStop(const TalkLine& line) {
  Animator& animator = PortraitOf(line.TalkName).Get<Animator>();
  animator.Play(line.TalkAnimation, 0, 0.f);
  animator.speed = 0;
}

void TalkUIManager::StopVoice() {
  if (AudioManager::Instance) AudioManager::Instance->StopSound(std::exchange(voice_, {}));
}

void TalkUIManager::SongInfo() {
  const std::string info = Trim(TxtSong::instance->SongInfoTxt());
  if (info.empty()) return;
  Songinfotext->SetText(info);
  Songinfo->Owner().SetActive(true);
  tween::SlideX(*Songinfo, 200, 0.8f).Then([this] {
    After(2, [this] { tween::SlideX(*Songinfo, -200, 0.8f); });
  });
}
