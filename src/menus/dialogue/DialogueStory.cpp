#include "menus/dialogue/DialogueStory.h"

#include "engine/core/Text.h"
#include "engine/media/sound/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/records/GameManager.h"

namespace {

constexpr int kFrontPortraitSong = 1240;

struct Side {
  float portrait;
  float namePlate;
};
constexpr Side kSides[] = {{-330, 210}, {0, 0}, {0, -210}};
constexpr float kNamePlateHeight = 140;

}  // namespace

void DialogueStory::Describe(Schema<DialogueStory>& schema) {
  schema.Field("dialogueBg_AudioClip", &DialogueStory::dialogueBg_AudioClip);
  schema.Field("dialogueChat_AudioClip", &DialogueStory::dialogueChat_AudioClip);
  schema.Field("head_sprite", &DialogueStory::head_sprite);
  schema.Field("bar_sprite", &DialogueStory::bar_sprite);
}

void DialogueStory::Awake() {
  const Object& bar = Owner().Child("TalkCanvas/TalkUI");
  talkhead = bar.Child("talkhead/icon").Get<Image>();
  talknamebg = bar.Child("talknamebg").Get<Image>();
  talkname = bar.Child("talknamebg/talkname").Get<Label>();
  talkbg = bar.Child("talkbg").Get<Image>();
  talkbar = bar.Child("talkbar").Get<Image>();
  talktxt = bar.Child("talkbar/talktxt").Get<Label>();
}

// The song may be given up in the middle of its dialogue.
void DialogueStory::OnDisable() {
  if (!AudioManager::Instance) return;
  StopDialogueBg_Sound();
  StopDialogueChat_Sound();
}

void DialogueStory::Talk_ChangeHead(const TalkLine& line) {
  talkhead->SetSprite(FindSpriteByString(line.TalkAnimation));
  talkhead->SetNativeSize();
  if (const int side = line.TalkAnimation_Which; side >= 0 && side < std::ssize(kSides)) {
    talkhead->Frame().SetAnchoredPosition({kSides[side].portrait, 0});
    talknamebg->Frame().SetAnchoredPosition({kSides[side].namePlate, kNamePlateHeight});
  }
  if (GameManager::Song().Id() == kFrontPortraitSong) PutPortraitInFront();
  talkname->SetText(ToUpper(line.TalkName));
  talkbg->SetColor(HexToColor("#" + line.TalkbgColor));
  talkname->SetColor(HexToColor("#" + line.TalknameColor));
  talktxt->SetColor(HexToColor("#" + line.TalkaboutColor));
}

void DialogueStory::PutPortraitInFront() {
  Object& holder = *talkhead->Owner().Parent();
  holder.MakeLastSibling();
  holder.Get<RectTransform>().SetAnchoredPosition({-77, 152});
  talknamebg->Owner().MakeLastSibling();
  if (!bar_sprite.empty() && bar_sprite.front()) talkbar->SetSprite(bar_sprite.front());
}

Ref<Sprite> DialogueStory::FindSpriteByString(std::string_view text) const {
  if (text.empty()) return nullptr;
  for (const Ref<Sprite>& sprite : head_sprite) {
    if (!sprite || text.find(sprite->Name()) == text.npos) continue;
    Log::Info("Portrait: {}", sprite->Name());
    return sprite;
  }
  Log::Info("No portrait matches {}", text);
  return nullptr;
}

Color DialogueStory::HexToColor(std::string_view hex) {
  if (const auto color = Color::FromHex(hex); color && hex.size() == 7) return *color;
  Log::Error("Invalid hex color format. Expected format: #RRGGBB");
  return kWhite;
}

void DialogueStory::PlayDialogueBg_Sound() { AudioManager::Instance->PlayAudio(dialogueBg_AudioClip); }

void DialogueStory::StopDialogueBg_Sound() { AudioManager::Instance->StopAudio(dialogueBg_AudioClip); }

void DialogueStory::PlayDialogueChat_Sound() { AudioManager::Instance->PlayAudio(dialogueChat_AudioClip); }

void DialogueStory::StopDialogueChat_Sound() { AudioManager::Instance->StopAudio(dialogueChat_AudioClip); }
