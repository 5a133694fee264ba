/*
 * Answers judgements from the note and lane buses with pop-ups taken from UIPool. Awake does the
 * subscribing, and from then on each event runs Show or ShowError, which place the pop-up at an
 * anchor. Perfect, Cool and Miss also report to SoundManager whether the note was hit; ghost taps
 * and tutorial errors do not.
 */
#include "play/display/TextEffect.h"

#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "play/display/UIPool.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/notes/NoteObj.h"

void TextEffect::Describe(Schema<TextEffect>& schema) {
  schema.Field("Miss", &TextEffect::Miss);
  schema.Field("Cool", &TextEffect::Cool);
  schema.Field("Perfect", &TextEffect::Perfect);
  schema.Field("Shit", &TextEffect::Shit);
  schema.Field("error", &TextEffect::error);
  schema.Field("rec", &TextEffect::rec);
  schema.Field("tutorial", &TextEffect::tutorial);
}

void TextEffect::Awake() {
  const auto answer = [this](GameSceneEvent judgement, const Ref<Template>& word) {
    // `word` refers to a member of this component, so the reference outlasts Awake; `judgement` is
    // a parameter and has to be copied.
    NoteBus::AddListener(judgement, this, [this, judgement, &word] {
      SoundManager::instance->SongBtnTrue(judgement != GameSceneEvent::NoteMiss);
      Show(*word);
    });
  };
  answer(GameSceneEvent::NotePerfect, Perfect);
  answer(GameSceneEvent::NoteCool, Cool);
  answer(GameSceneEvent::NoteMiss, Miss);
  LaneBus::AddListener(GameSceneEvent::NoteShit, this, [this] { Show(*Shit); });
  LaneBus::AddListener(GameSceneEvent::TutorialError, this, [this](int lane) { ShowError(lane); });
}

void TextEffect::Show(const Template& word) const {
  Object& anchor = *rec.at(0);
  UIPool::instance->ReleaseText(word, anchor, anchor.Position());
}

// `lane` indexes `tutorial` directly, so that list needs an entry for each lane reported. The mark
// then sits 200 above its lane's anchor.
void TextEffect::ShowError(int lane) const {
  Object& mark = UIPool::instance->ReleaseText(*error, *tutorial.at(lane), Vec3(0));
  mark.Get<RectTransform>().SetAnchoredPosition({0, 200});
}
