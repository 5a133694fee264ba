#pragma once

#include <array>
#include <filesystem>

#include "menus/chapters/StoryItem.h"

namespace engine {
class Texture;
}

// A chapter's card: its picture, its title and reward, and the week rows below them.
class StoryGround : public Component {
 public:
  static void Describe(Schema<StoryGround>& schema);

  // Builds it as the list's chapter number `place`, from 0.
  void InitData(const Chapter& chapter, std::size_t place, const Template& rowTemplate);
  // Redraws it and its rows, and records the chapter's completion.
  void ReshUI();
  // Of all that it shows, which hangs down from its own rectangle.
  float ShownHeight() const;

 private:
  void Start() override;

  bool LoadStoryRewardData() const;
  void SaveStoryRewardData() const;
  std::string CompletionKey() const;
  void downLoadBundle(const std::filesystem::path& savePath);
  void ShowPicture(const std::filesystem::path& file);
  // Puts the picture in these bytes on the card. Throws when they hold none.
  void LoadSpriteByte(std::string_view bytes);
  static Ref<engine::Texture> ByteToTex2d(std::string_view bytes);
  static Ref<Sprite> ChangeToSprite(Ref<engine::Texture> texture);

  Handle<Image> Ground_Week;
  Handle<Label> Ground_Week_txt;
  Handle<Label> ReWard_Skin_txt;
  Handle<Object> Show_On;
  Handle<RectTransform> StoryItemPreParent;
  Handle<Image> LeftTopImg;
  std::array<Ref<Sprite>, 4> LeftTopMask;

  std::vector<Handle<StoryItem>> rows_;
  std::string url;
  std::vector<std::string> rewardstring;
};
