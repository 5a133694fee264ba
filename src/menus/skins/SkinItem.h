#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "menus/skins/SkinRules.h"
#include "services/Engine.h"

struct DownloadUnit;

// One row of the skins grid: a skin of one type, or the player's default look. Selecting it shows it in
// the detail bar, and fetches its bundle the first time; the equip button then acts on it.
class SkinItem : public Component {
 public:
  using Skintype = ::Skintype;

  static void Describe(Schema<SkinItem>& schema);

  void ClickItem();
  void BtnClick();
  void checkUI();
  void ReshSkinColor();
  void DownLoadSkin(const std::string& typeName, const std::string& skinname);
  void downLoadBundle(const std::vector<std::string>& names, const std::vector<std::string>& urls,
                      const std::vector<std::filesystem::path>& savePaths);
  void DownAnmiStart();
  void DownAnmiEnd();
  void inititem();

  int Skinitemid = 0;
  Skintype skinType = Skintype::none;
  int bfid = 0;
  int gfid = 0;
  int petid = 0;

  bool iconisplay = false;
  bool isdowning = false;
  bool IsDownLoadFinshi = false;

 private:
  void Start() override;
  void OnEnable() override { ReshSkinColor(); }
  void OnDisable() override;

  // The row's id in its type's table; -1 for the default look.
  int RowId() const;
  SkinData* Record() const;
  std::string BundleName() const;
  std::string TypeName() const;
  EquipRow RowState() const;
  // The detail bar shows this row.
  bool IsShown() const;
  void OnVideoWatched();
  void OnDownloaded(const DownloadUnit& unit);
  void OnDownloadFailed(const DownloadUnit& unit);
  // No download is under way after all: the row may try again, and the spinner stops.
  void DropDownload();

  bool checkingNetwork_ = false;
  std::vector<std::shared_ptr<DownloadUnit>> jobs_;
};
