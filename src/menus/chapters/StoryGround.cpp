/*
 * Fills one chapter card with its title, its reward, a row for each week and a picture. InitData
 * has to come first, because without it Start finds an empty url and ReshUI finds no rows. The
 * picture is read from abBundlePath if the file is there, and otherwise downloaded to that same
 * place; both ways end in ShowPicture. ReshUI shows whether the whole chapter is cleared, and
 * stores that the first time.
 */
#include "menus/chapters/StoryGround.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutRule.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "menus/PanelCalls.h"
#include "services/download/DownloadMgr.h"

namespace {

constexpr float kWidth = 720;
constexpr float kHeightPerRow = 75;

// One that can only name a file in the folder itself.
bool IsPlainName(std::string_view name) {
  // Taken as unsigned char, because isalnum is undefined for the negative values that a plain char
  // can hold.
  const auto isPlain = [](unsigned char letter) {
    return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
  };
  // The leading dot is tested apart, since ".." consists of allowed letters and yet names the
  // parent folder.
  return !name.empty() && name[0] != '.' && std::ranges::all_of(name, isPlain);
}

}  // namespace

void StoryGround::Describe(Schema<StoryGround>& schema) {
  schema.Field("Ground_Week", &StoryGround::Ground_Week);
  schema.Field("Ground_Week_txt", &StoryGround::Ground_Week_txt);
  schema.Field("ReWard_Skin_txt", &StoryGround::ReWard_Skin_txt);
  schema.Field("Show_On", &StoryGround::Show_On);
  schema.Field("StoryItemPreParent", &StoryGround::StoryItemPreParent);
  schema.Field("LeftTopImg", &StoryGround::LeftTopImg);
  schema.Field("LeftTopMask", &StoryGround::LeftTopMask);
}

void StoryGround::InitData(const Chapter& chapter, std::size_t place, const Template& rowTemplate) {
  // Entry 0 describes the chapter itself and the weeks start at 1, so the chapter must not be
  // empty.
  const std::span weeks = std::span(chapter).subspan(1);
  // Three weeks give a height of 225; a single week, or none, gives 0.
  Owner().Get<RectTransform>().SetSize({kWidth, weeks.size() > 1 ? weeks.size() * kHeightPerRow : 0});
  Ground_Week_txt->SetText(chapter[0].chapterName);
  // The masks repeat: with three of them, place 4 takes mask 1. There must be at least one, as a
  // remainder by zero is undefined.
  LeftTopImg->SetSprite(LeftTopMask[place % LeftTopMask.size()]);
  url = chapter[0].imgurl;
  rewardstring = Split(chapter[0].reward, '_');
  // Makes both parts exist, since they are read by index here and in CompletionKey. A reward
  // without an underscore gets an empty second part, and a third part is dropped.
  rewardstring.resize(2);
  ReWard_Skin_txt->SetText(rewardstring[0] + "-" + rewardstring[1]);

  for (const StoryGroundData& week : weeks) {
    rows_.emplace_back(rowTemplate.Instantiate(&StoryItemPreParent->Owner()).Get<StoryItem>())->GetData(week);
  }
}

float StoryGround::ShownHeight() const {
  // A list that hangs below the card's top has a negative y, so subtracting adds that gap: a
  // height of 300 at -100 gives 400.
  return PreferredHeight(*StoryItemPreParent, kWidth) - StoryItemPreParent->AnchoredPosition().y;
}

void StoryGround::ReshUI() {
  for (const Handle<StoryItem>& row : rows_) row->AllReshUI(rows_);
  // all_of is true for no rows at all, so the first test keeps a chapter without weeks from
  // counting as cleared.
  const bool IsAllClear =
      !rows_.empty() && std::ranges::all_of(rows_, [](const auto& row) { return row->IsClear; });
  // The stored key limits the saving to the first time, however often the card is refreshed.
  if (IsAllClear && !LoadStoryRewardData()) {
    SaveStoryRewardData();
    DataManager::SaveGameDataToJson();
  }
  Show_On->SetActive(IsAllClear);
}

std::string StoryGround::CompletionKey() const {
  // The spelling is part of what is stored, and so are the title and both reward parts; after a
  // change to any of them, a cleared chapter no longer finds its key.
  return fmt::format("StroyGround_{}_{}_{}_IsAllClear", Ground_Week_txt->Text(), rewardstring[0],
                     rewardstring[1]);
}

bool StoryGround::LoadStoryRewardData() const { return Service<Preferences>().HasKey(CompletionKey()); }

void StoryGround::SaveStoryRewardData() const { PlayerPrefsProxy::SetInt(CompletionKey(), 1); }

void StoryGround::Start() {
  if (url.empty()) return;
  // "/img/a.png" gives "a.png". Without a slash rfind answers npos, which wraps to 0 when 1 is
  // added, so the whole url is the name.
  const std::string BGFileName = url.substr(url.rfind('/') + 1);
  if (!IsPlainName(BGFileName)) return Log::Warning("The chapter picture {} has no plain file name", url);
  const std::filesystem::path file = DataManager::abBundlePath / BGFileName;
  exists(file) ? ShowPicture(file) : downLoadBundle(file);
}

void StoryGround::downLoadBundle(const std::filesystem::path& savePath) {
  const auto job = std::make_shared<DownloadUnit>();
  job->name = savePath.filename();
  // A url that begins with a slash continues downloadPath; any other is used as it stands.
  job->downUrl = url.starts_with('/') ? DataManager::downloadPath + url : url;
  job->savePath = savePath;
  // The download may outlast the card, so the handle is tested before the picture is shown.
  job->completeFun.push_back([card = Handle<StoryGround>(this)](DownloadUnit& unit) {
    SendAnalytics("StroyBgGround", "downloadSuccess");
    Log::Info("Downloaded {}", unit.name);
    if (card) card->ShowPicture(unit.savePath);
  });
  // Weak, because a job whose own callback held a shared pointer to it would keep itself alive.
  job->errorFun.push_back([failed = std::weak_ptr(job)](DownloadUnit& unit, const std::string& message) {
    SendAnalytics("StroyBgGround", "downloadFail");
    Log::Warning("Cannot download {}: {}", unit.name, message);
    // The next run asks again.
    DownloadMgr::Instance().DeleteDownload(failed.lock());
  });
  DownloadMgr::Instance().DownloadAsync(job);
}

void StoryGround::ShowPicture(const std::filesystem::path& file) {
  try {
    LoadSpriteByte(ReadFile(file));
  } catch (const Error& failure) {
    Log::Warning("The chapter picture {} is dropped: {}", file.string(), failure.what());
    // Once the broken file is gone, the next Start downloads it again instead of failing on it
    // every time.
    remove(file);
  }
}

void StoryGround::LoadSpriteByte(std::string_view bytes) {
  // Decoding comes before SetSprite, so a picture that cannot be decoded leaves the present sprite
  // in place.
  Ground_Week->SetSprite(ChangeToSprite(ByteToTex2d(bytes)));
}

// The texture takes the picture's own size.
Ref<Texture> StoryGround::ByteToTex2d(std::string_view bytes) {
  return Texture::FromPicture(DecodePicture(bytes));
}

Ref<Sprite> StoryGround::ChangeToSprite(Ref<Texture> texture) { return Sprite::Of(std::move(texture)); }
