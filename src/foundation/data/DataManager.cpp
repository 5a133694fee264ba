/*
 * Sets up the data paths, tests downloaded bundle files and keeps the open ones. init has to run
 * first, since the tests and OpenBundle build their file names from abBundlePath. A bundle that
 * fails its test is deleted from disk, while one that merely fails to open in OpenBundle is logged
 * and left there. openBundles_ holds each open bundle by file name, and ABDic and ABDic_music
 * share those same references under the song's own keys.
 */
#include "foundation/data/DataManager.h"

#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/motion/animator/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "platform/Settings.h"

namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  // The overload with an error code does not throw on a file system error; such a path counts as
  // absent.
  return std::filesystem::exists(path, ignored);
}

// What is wrong with a bundle file; empty when nothing is.
std::string FindFault(const std::filesystem::path& path) {
  // Declared outside the try so that the handler can tell the cases apart: still null means that
  // opening failed, otherwise reading an entry did.
  Ref<Bundle> bundle;
  try {
    bundle = Bundle::Open(path);
    // Only reading an entry tests its checksum.
    for (const std::string& name : bundle->Names()) bundle->Read(name);
  } catch (const Error& failure) {
    if (!bundle) return "AssetBundle.LoadFromFile returned null (maybe corrupt): " + path.string();
    return fmt::format("Exception while loading AssetBundle '{}': {}", path.string(), failure.what());
  }
  return bundle->Names().empty() ? "Loaded AssetBundle but contains no assets: " + path.string() : "";
}

}  // namespace

void DataManager::init() {
  const std::string folder = Service<platform::Settings>().dataDir;
  savePath = folder + "/SavaData/data.json";
  abBundlePath = folder + "/abBundle2";
  promoPath = folder + "/Promotion/savePath/";
}

void DataManager::loadGameSpriteAtlas() {
  songAtlas = Service<Resources>().Find<SpriteSheet>("SpriteAtlas/SongAtlas");
}

bool DataManager::checkSongAssest(const SongData& data) {
  // The second file is not tested when the first fails, so a damaged music bundle can remain until
  // a later check.
  return IsABPackageGood(abBundlePath / data.StageName()) &&
         IsABPackageGood(abBundlePath / data.MusicBundleName());
}

bool DataManager::IsABPackageGood(const std::filesystem::path& abPath) {
  if (!Exists(abPath)) {
    Log::Warning("AssetBundle does not exist: {}", abPath.string());
    return false;
  }
  // A missing file has returned by now, so only a real test costs the open bundles.
  CloseBundles();
  const std::string fault = FindFault(abPath);
  if (fault.empty()) return true;
  Log::Warning("{}", fault);
  std::error_code ignored;
  std::filesystem::remove(abPath, ignored);
  return false;
}

bool DataManager::checkSkinAssest(std::string_view skinname) {
  const std::filesystem::path path = abBundlePath / skinname;
  if (!Exists(path)) return false;
  const std::string controller = std::string(skinname) + "_sprite";
  std::string fault = FindFault(path);
  if (fault.empty()) {
    try {
      // A file of its own, so that the bundles the stage holds open stay open.
      const Ref<Bundle> bundle = Bundle::Open(path);
      if (!bundle->Find<AnimatorController>(controller))
        fault = fmt::format("{} has no {}", path.string(), controller);
      // Closed before the file may be removed below.
      bundle->Close();
    } catch (const Error& failure) {
      fault = failure.what();
    }
  }
  if (fault.empty()) return true;
  // Deleted, so that the next selection fetches it again.
  Log::Warning("the skin bundle is damaged: {}", fault);
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}

void DataManager::ABLoadAssets(const SongData& data) {
  // A bundle that cannot be opened adds no entry, and an entry from an earlier load stays.
  if (Ref<Bundle> stage = OpenBundle(data.StageName())) ABDic[data.StageName()] = stage;
  if (Ref<Bundle> music = OpenBundle(data.MusicBundleName())) ABDic_music[data.MusicKey()] = music;
}

void DataManager::ABUnload() {
  ABDic.clear();
  ABDic_music.clear();
  CloseBundles();
}

Ref<Bundle> DataManager::OpenBundle(std::string_view name) {
  if (const auto open = openBundles_.find(name); open != openBundles_.end()) return open->second;
  if (!Exists(abBundlePath / name)) return nullptr;
  try {
    // The file is opened before the map is touched, so a throw leaves no empty entry behind.
    return openBundles_.emplace(name, Bundle::Open(abBundlePath / name)).first->second;
  } catch (const Error& failure) {
    Log::Warning("{}", failure.what());
    return nullptr;
  }
}

void DataManager::CloseBundles() {
  // The map is emptied before the first Close, so a bundle being closed can no longer be handed
  // out by OpenBundle.
  for (const auto& [name, bundle] : std::exchange(openBundles_, {})) bundle->Close();
}
