// DataManager's saving and loading of the player's state.
#include <cmath>

#include "engine/io/Preferences.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/KeyTable.h"
#include "foundation/data/OldSave.h"
#include "foundation/data/PlayerPrefsProxy.h"
#include "foundation/records/GameManager.h"
#include "platform/Settings.h"
#include "services/files/ResourceIOTool.h"
#include "services/files/ZipUtils.h"

namespace {

// Both conversions below count from this one origin, so moving it would change the meaning of each
// stamp made before.
DateTime StampOrigin() { return {2020, 1, 1}; }

}  // namespace

// Rounds to the nearest whole second after the origin: noon on 1 January 2020 gives 43200, and
// earlier times give negative stamps. A count that does not fit an int gives 0, which is also the
// stamp of the origin itself.
int DataManager::TimeToTimeStamp(DateTime dateTime) {
  const double seconds = std::nearbyint(dateTime.SecondsSince(StampOrigin()));
  return std::in_range<int>(std::llround(seconds)) ? static_cast<int>(seconds) : 0;
}

DateTime DataManager::TimeStampToTime(int timeStamp) { return StampOrigin().AddSeconds(timeStamp); }

void DataManager::SaveToPlayerPrefs() {
  // Declared first, so that it spans all the writes of WriteState. During a migration this runs
  // inside the transaction that MigrateOldSave already holds.
  const Preferences::Transaction whole(Service<Preferences>());
  WriteState(SaveData::Instance());
}

void DataManager::LoadGameDataFromJson() {
  SaveData& state = SaveData::Instance();
  // Migration comes before reading, because a successful one has already filled SaveData and
  // ReadState is then skipped.
  const bool migrated = MigrateOldSave();
  const Preferences::Transaction whole(Service<Preferences>());
  if (!migrated) ReadState(state);

  // Bundles that another version downloaded may not suit this one.
  const std::string& version = Service<platform::Settings>().version;
  // Stores the running version and compares the one it replaces. After a mismatch the save below
  // must follow, or the next start would see the old version and delete the bundles again.
  if (std::exchange(state.version, version) == version) return;
  std::error_code ignored;
  std::filesystem::remove_all(abBundlePath, ignored);
  SaveToPlayerPrefs();
}

bool DataManager::MigrateOldSave() {
  std::error_code ignored;
  if (!std::filesystem::exists(savePath, ignored)) return false;
  try {
    // The state is assigned only after reading, unpacking and parsing have succeeded, so an
    // exception from these leaves it as it was.
    SaveData::Instance() = ReadOldSave(Json::Parse(
        ZipUtils::DecompressString(ResourceIOTool::ReadStringByFile(savePath)), savePath.string()));
  } catch (const Error& failure) {
    Log::Error("The old save file cannot be read, and is set aside: {}", failure.what());
    // Under the new name the next start does not find the file, and goes straight to the
    // preferences.
    std::filesystem::rename(savePath, savePath.string() + ".unreadable", ignored);
    return false;
  }

  Preferences::Transaction whole(Service<Preferences>());
  // Clears keys that the migrated state would not overwrite. Clearing and writing share one
  // transaction, and the old file goes only once that has committed.
  Service<Preferences>().DeleteAll();
  SaveToPlayerPrefs();
  if (whole.Commit()) std::filesystem::remove(savePath, ignored);
  return true;
}

void DataManager::ModeFailData() {
  SaveData& state = SaveData::Instance();
  const std::string& id = GameManager::Song().SongID;
  // A song without an entry gets one here, with zero failures and both easy flags false.
  const StorySongSingleItem& result = state.StorySongitem[id];
  // In free play, song 1127 has the keys songInfo_1127_Free_FailNum and songInfo_1127_Free_Easy.
  const std::string prefix = "songInfo_" + id + (state.IsFreeMode ? "_Free" : "_Story");

  const Preferences::Transaction whole(Service<Preferences>());
  PlayerPrefsProxy::SetInt(prefix + "_FailNum",
                           state.IsFreeMode ? result.Free_FailNum : result.Story_FailNum);
  PlayerPrefsProxy::SetInt(prefix + "_Easy", state.IsFreeMode ? result.Free_Easy : result.Story_Easy);
}
