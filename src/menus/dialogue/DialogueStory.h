#pragma once

#include <vector>

#include "menus/dialogue/TalkScript.h"
#include "services/Engine.h"

// A stage's text bar, with its portraits and the sounds of its dialogue. It lies on the stage's root.
class DialogueStory : public Component {
 public:
  static void Describe(Schema<DialogueStory>& schema);

  // Gives the bar a line's portrait, name and colours.
  void Talk_ChangeHead(const TalkLine& line);
  // The first portrait whose name occurs in the text, or null.
  Ref<Sprite> FindSpriteByString(std::string_view text) const;
  // Anything but "#RRGGBB" is logged, and is white.
  static Color HexToColor(std::string_view hex);

  void PlayDialogueBg_Sound();
  void StopDialogueBg_Sound();
  void PlayDialogueChat_Sound();
  void StopDialogueChat_Sound();

  Ref<AudioClip> dialogueBg_AudioClip;
  Ref<AudioClip> dialogueChat_AudioClip;
  std::vector<Ref<Sprite>> head_sprite;
  std::vector<Ref<Sprite>> bar_sprite;

 private:
  void Awake() override;
  void OnDisable() override;

  void PutPortraitInFront();

  Handle<Image> talkhead;
  Handle<Image> talknamebg;
  Handle<Label> talkname;
  Handle<Image> talkbg;
  Handle<Image> talkbar;
  Handle<Label> talktxt;
};
