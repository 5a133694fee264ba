// The narration and the text bar, which the dialogue player shows on the stage's own canvases.

#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/records/GameManager.h"
#include "menus/dialogue/DialogueStory.h"
#include "menus/dialogue/TalkUIManager.h"
#include "menus/dialogue/TxtSong.h"
#include "play/flow/SongEvents.h"

namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kNarrationFade = 1.5f;
constexpr float kBarFade = 0.5f;
constexpr float kHurriedFade = 0.2f;

Object& Stage() { return *GameManager::Instance().CurModeScene; }

Label* FindStageLabel(std::string_view path) {
  const Object* child = Stage().FindChild(path);
  return child ? child->Find<Label>() : nullptr;
}

void CallStory(void (DialogueStory::*operation)()) {
  if (auto* story = Stage().Find<DialogueStory>()) (story->*operation)();
}

}  // namespace

void TalkUIManager::Appendix_FristTalk() {
  if (Appendix_istalkend) return;
  IsClickTalk = false;
  sceneTxt = FindStageLabel("Appendix/Appendixtxt");
  if (!sceneTxt) return Vantolux_FristTalk();
  Stage().Child("Appendix").SetActive(true);
  TakeTaps(Stage().Child("Appendix/Appendixmask"), &TalkUIManager::Appendix_NextTalk);
  Appendix_nowTalk = 0;
  Appendix_NextTalk();
  CallStory(&DialogueStory::PlayDialogueBg_Sound);
}

void TalkUIManager::Appendix_NextTalk() {
  if (Appendix_istalkend) return;
  const std::vector<TalkLine>& lines = TxtSong::instance->script.narration;
  if (Appendix_nowTalk < std::ssize(lines)) {
    return PlayText(*sceneTxt, lines[Appendix_nowTalk], kNarrationFade, Appendix_nowTalk,
                    &TalkUIManager::Appendix_NextTalk);
  }
  Appendix_istalkend = true;
  Stage().Child("Appendix").SetActive(false);
  Vantolux_FristTalk();
  CallStory(&DialogueStory::StopDialogueBg_Sound);
}

void TalkUIManager::Vantolux_FristTalk() {
  IsClickTalk = PlayTextseq_Playing = false;
  sceneVelmoTxt = FindStageLabel("TalkCanvas/TalkUI/talkbar/talktxt");
  if (!sceneVelmoTxt) return SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
  TakeTaps(Stage().Child("TalkCanvas/TalkBtn"), &TalkUIManager::Vantolux_NextTalk);
  CallStory(&DialogueStory::PlayDialogueChat_Sound);
  FloatBus::PostNotification(GameSceneEvent::HudFade, this, 0);
  Stage().Child("TalkCanvas").SetActive(true);
  initTalkUI();
  Vantolux_NextTalk();
}

void TalkUIManager::Vantolux_NextTalk() {
  if (istalkend) return;
  const std::vector<TalkLine>& lines = TxtSong::instance->script.lines;
  if (nowTalk < std::ssize(lines)) {
    // A further tap must not bring back the colour of a line that is fading.
    if (IsClickTalk) return;
    PlayText(*sceneVelmoTxt, lines[nowTalk], kBarFade, nowTalk, &TalkUIManager::Vantolux_NextTalk);
    if (auto* story = Stage().Find<DialogueStory>()) story->Talk_ChangeHead(lines[nowTalk]);
    return;
  }
  istalkend = true;
  Stage().Child("TalkCanvas").SetActive(false);
  SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
  FloatBus::PostNotification(GameSceneEvent::HudFade, this, 1);
  CallStory(&DialogueStory::StopDialogueChat_Sound);
}

void TalkUIManager::TakeTaps(const Object& button, Step next) {
  Signal& taps = button.Get<Button>().onClick;
  taps.RemoveListeners();
  taps.AddListener([self = Handle<TalkUIManager>(this), next] {
    self->PlayTextseq_Playing = true;
    (*self.*next)();
  });
}

void TalkUIManager::PlayText(Label& label, const TalkLine& line, float fadeDuration, int& index, Step next) {
  if (IsClickTalk) return;
  IsClickTalk = PlayTextseq_Playing;
  tween::Kill(label);
  label.SetColor(kWhite);
  label.SetText("");
  tween::Sequence(label)
      .Append(tween::Type(label, line.TalkAbout, IsClickTalk ? 0 : line.TalkAboutspeed).Eased(Ease::Linear))
      .Wait(kHoldSeconds)
      .Append(tween::Fade(label, 0, IsClickTalk ? kHurriedFade : fadeDuration).Eased(Ease::InOutQuad))
      .Then([this, &index, next] {
        IsClickTalk = PlayTextseq_Playing = false;
        ++index;
        (this->*next)();
      });
}
