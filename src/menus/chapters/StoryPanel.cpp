/*
 * Builds the chapter list from the game data at the first showing, and redraws its cards at each
 * one. Every card is followed by a spacer for the part that hangs below its rectangle, so the
 * cards' parent receives cards and spacers in turn.
 */
#include "menus/chapters/StoryPanel.h"

#include "engine/io/Resources.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "foundation/records/SaveData.h"
#include "play/catalogue/SongFiles.h"

void StoryPanel::Describe(Schema<StoryPanel>& schema) {
  schema.Field("StoryGroundPre", &StoryPanel::StoryGroundPre);
  schema.Field("StoryItemGroundPre", &StoryPanel::StoryItemGroundPre);
  schema.Field("nullobj", &StoryPanel::nullobj);
  schema.Field("StoryGroundPreParent", &StoryPanel::StoryGroundPreParent);
  schema.Field("RewardTipPanel", &StoryPanel::RewardTipPanel);
  schema.Handler("HideStoryReward", &StoryPanel::HideStoryReward);
}

void StoryPanel::OnEnable() {
  SaveData::Instance().IsStorycontinue = false;
  // `exchange` yields the old flag, so the list is read and built once, and always before InitView
  // redraws it.
  if (!std::exchange(FirstOpen, true)) CreatGroup(JsonStoryList());
  InitView();
}

std::vector<Chapter> StoryPanel::JsonStoryList() {
  return ReadChapters(LoadJson(Service<Resources>(), "GameData/StoryList"));
}

void StoryPanel::CreatGroup(const std::vector<Chapter>& chapters) {
  for (const Chapter& chapter : chapters) {
    auto& card = StoryGroundPre->Instantiate(&*StoryGroundPreParent).Get<StoryGround>();
    // The size before the card is added is its place: 0 for the first, 1 for the second.
    card.InitData(chapter, cards_.size(), *StoryItemGroundPre);
    cards_.emplace_back(card);
    // A card shows more than its own rectangle, and this makes the room for it.
    const float rest = card.ShownHeight() - card.Owner().Get<RectTransform>().Size().y;
    // A card 200 high that shows 700 gets a spacer of 500.
    nullobj->Instantiate(&*StoryGroundPreParent).Get<RectTransform>().SetSize({0, rest});
  }
  // One more spacer, at its template's own size, ends the list.
  nullobj->Instantiate(&*StoryGroundPreParent);
}

void StoryPanel::InitView() {
  for (const Handle<StoryGround>& card : cards_) card->ReshUI();
}

void StoryPanel::HideStoryReward() {
  if (RewardTipPanel) RewardTipPanel->SetActive(false);
}
