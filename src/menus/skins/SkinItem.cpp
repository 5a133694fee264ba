/*
 * Drives one grid row, with the detail bar as a view that all rows share. ClickItem writes the
 * row's type and id into the bar, installs BtnClick as the bar's callback and starts a download if
 * the bundle is absent. Unlock flags are read from the JsonSong tables and the worn ids from
 * SaveData, so the row itself holds little more than its ids and download flags. A download or a
 * video may end after another row was chosen, so the code that handles the end tests IsShown
 * before it redraws a skin's button.
 */
#include "menus/skins/SkinItem.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "menus/PanelCalls.h"
#include "menus/skins/skinexplain.h"
#include "play/catalogue/JsonSong.h"
#include "play/catalogue/Lists.h"

namespace {

constexpr EquipLook kEquipped{EquipIcon::equipped, false};

// Dereferences the handle untested. IsShown, checkUI and DownAnmiEnd test `instance` first;
// ClickItem and BtnClick need the bar to exist.
skinexplain& Bar() { return *skinexplain::instance; }

}  // namespace

void SkinItem::Describe(Schema<SkinItem>& schema) {
  schema.Field("Skinitemid", &SkinItem::Skinitemid);
  schema.Field("skinType", &SkinItem::skinType, {"none", "bf", "gf", "pet"});
  schema.Field("bfid", &SkinItem::bfid);
  schema.Field("gfid", &SkinItem::gfid);
  schema.Field("petid", &SkinItem::petid);
  schema.Handler("ClickItem", &SkinItem::ClickItem);
  schema.Handler("BtnClick", &SkinItem::BtnClick);
  schema.Handler("inititem", &SkinItem::inititem);
}

void SkinItem::Start() {
  // Named like a template's handler, with the row's name, so that the driver can find each row's button.
  Owner().Child("barmask").Get<Button>().onClick.Add(
      {[this] { ClickItem(); }, "SkinItem::ClickItem", Owner().Name()});
}

// Closing the screen ends a network check that is under way, and its answer never comes.
void SkinItem::OnDisable() {
  // Without this `isdowning` would stay true, and ClickItem would never start the download again.
  if (checkingNetwork_) DropDownload();
}

int SkinItem::RowId() const {
  switch (skinType) {
    case Skintype::bf: return bfid;
    case Skintype::gf: return gfid;
    case Skintype::pet: return petid;
    case Skintype::none: break;
  }
  return -1;
}

// Null for the default look, before the catalogue exists, and for an id its table lacks. Otherwise
// it points into the shared table, so a write such as the one in OnVideoWatched is seen by every
// reader.
SkinData* SkinItem::Record() const {
  if (skinType == Skintype::none || !JsonSong::instance) return nullptr;
  std::map<int, SkinData>& table = JsonSong::instance->Skins(static_cast<int>(skinType));
  const auto record = table.find(RowId());
  return record == table.end() ? nullptr : &record->second;
}

// The id is an index into the type's name list. An id outside the list gives an empty name, which
// ClickItem takes as nothing to fetch.
std::string SkinItem::BundleName() const {
  const auto pick = [id = RowId()](std::span<const char* const> names) {
    return id >= 0 && id < std::ssize(names) ? std::string(names[id]) : std::string();
  };
  switch (skinType) {
    case Skintype::bf: return pick(DataManager::Skin_BF_List);
    case Skintype::gf: return pick(DataManager::Skin_GF_List);
    case Skintype::pet: return pick(DataManager::Skin_PET_List);
    case Skintype::none: break;
  }
  return {};
}

std::string SkinItem::TypeName() const {
  constexpr std::array kTypeNames{"", "bf", "gf", "pet"};
  return kTypeNames.at(static_cast<int>(skinType));
}

EquipRow SkinItem::RowState() const {
  const SaveData& state = SaveData::Instance();
  EquipRow row{.type = skinType};
  if (skinType == Skintype::none) {
    row.chosen = state.Skin_BF_id == -1;
    return row;
  }
  const SkinData* record = Record();
  if (!record) return row;
  // Indexed by the type's number, with slot 0 as filler. A `gf` row with id 2 reads slot 2,
  // Skin_GF_id, and is chosen when that is 2.
  const std::array chosenIds{-1, state.Skin_BF_id, state.Skin_GF_id, state.Skin_PET_id};
  row.chosen = chosenIds.at(static_cast<int>(skinType)) == RowId();
  if (skinType == Skintype::pet) {
    row.conditionMet = record->petfrontlock;
    row.watched = record->isAD;
    // Worked out here and not read from `unlock`, so that a video watched since the last reckoning
    // counts at once.
    row.unlocked = row.conditionMet && row.watched;
  } else {
    row.unlocked = record->unlock;
  }
  return row;
}

bool SkinItem::IsShown() const {
  // Types number their skins separately, so the id alone would confuse `bf` 3 with `gf` 3.
  return skinexplain::instance && Bar().Skintype == skinType && Bar().id == RowId();
}

void SkinItem::ClickItem() {
  skinexplain& bar = Bar();
  // Without the clearing, the button would also act for the rows selected before this one.
  skinexplain::OnBMethodCalled.clear();
  skinexplain::OnBMethodCalled.emplace_back([item = Handle<SkinItem>(this)] {
    if (item) item->BtnClick();
  });
  bar.StopSpin();
  checkUI();
  bar.Skintype = skinType;
  bar.id = RowId();
  bar.IntoObj();

  const SkinData* record = Record();
  bar.NameText->SetText(skinType == Skintype::none ? "Bf" : record ? record->name : "");
  bar.ExplainText->SetText(record ? record->explain : "");

  const std::string bundle = BundleName();
  if (skinType != Skintype::none && !bundle.empty()) {
    const bool present = DataManager::checkSkinAssest(bundle);
    if (!isdowning && !present) {
      DownAnmiStart();
      // Set before the call, because DropDownload clears it: if the check answered within the
      // call, the other order would leave it true.
      isdowning = true;
      DownLoadSkin(TypeName(), bundle);
    }
    // Covers a row selected again while its download runs: StopSpin above ended the spinner, and
    // DownAnmiStart does nothing while `iconisplay` is true.
    if (isdowning && !present) bar.SpinIcon();
  }
  ReshSkinColor();
  bar.FitButton();
}

void SkinItem::BtnClick() {
  skinexplain& bar = Bar();
  SaveData& state = SaveData::Instance();
  SkinData* record = Record();
  switch (skinType) {
    case Skintype::none:
      bar.ShowLook(kEquipped);
      state.Skin_BF_id = -1;
      break;
    case Skintype::bf:
    case Skintype::gf:
      if (!record || !record->unlock) break;
      PlayInterfaceSound(MusicName::confirmMenu);
      bar.ShowLook(kEquipped);
      (skinType == Skintype::bf ? state.Skin_BF_id : state.Skin_GF_id) = RowId();
      break;
    case Skintype::pet:
      if (!record || !record->petfrontlock) break;
      if (record->isAD) {
        PlayInterfaceSound(MusicName::confirmMenu);
        bar.ShowLook(kEquipped);
        state.Skin_PET_id = RowId();
      } else {
        // A finished video does not equip the pet; it only sets `isAD`, and the next press takes
        // the branch above.
        RequestRewardedVideo(*this, "UnlockSkin_Pet_Video", "", [this] { OnVideoWatched(); });
      }
      break;
  }
  bar.FitButton();
  DataManager::SaveGameDataToJson();
}

void SkinItem::OnVideoWatched() {
  SkinData* record = Record();
  if (!record) return;
  record->isAD = true;
  // The video was the player's effort: it is kept at once, not with whatever save comes next.
  DataManager::SaveGameDataToJson();
  // The player may have chosen another row while it played.
  if (IsShown()) {
    Bar().btnicon->SetSprite(Bar().equip);
    Bar().FitButton();
  }
  PlayInterfaceSound(MusicName::unlock);
}

void SkinItem::checkUI() {
  if (!skinexplain::instance) return;
  Bar().IconAnim->SetLocalRotation(Vec3(0));
  Bar().ShowLook(LookOfEquipButton(RowState()));
}

void SkinItem::ReshSkinColor() {
  if (skinType == Skintype::none) return;
  const SkinData* record = Record();
  Owner().Child("icon").Get<Image>().SetColor(record && record->unlock ? kWhite : kBlack);
}

void SkinItem::DownAnmiStart() {
  if (iconisplay) return;
  iconisplay = true;
  Bar().SpinIcon();
}

void SkinItem::DownAnmiEnd() {
  if (!skinexplain::instance) return;
  // A download that ends for a row no longer in the bar must not overwrite the look of the row now
  // there.
  if (skinType != Skintype::none && !IsShown()) return;
  Bar().ShowLook(LookOfEquipButton(RowState(), true));
  Bar().FitButton();
  Bar().StopSpin();
}

void SkinItem::inititem() {
  if (!isdowning) DownAnmiEnd();
}
