/*
 * Keeps track of what a source has decoded through weak pointers, so that the record itself keeps
 * no asset alive.
 */
#include "engine/io/AssetSource.h"

namespace engine {

void AssetSource::UnloadAll() {
  // The map is emptied before the first asset unloads, so nothing an asset does then can disturb
  // the loop.
  for (const auto& [key, entry] : std::exchange(loaded_, {})) {
    if (const Ref<Asset> asset = entry.lock()) asset->Unload();
  }
}

Ref<Asset> AssetSource::Cached(std::type_index type, const std::string& path) const {
  const auto found = loaded_.find({type, path});
  return found == loaded_.end() ? nullptr : found->second.lock();
}

void AssetSource::Remember(std::type_index type, const std::string& path, const Ref<Asset>& asset) {
  // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole path.
  // "sfx/door.ogg" is named "door".
  const std::string file = path.substr(path.rfind('/') + 1);
  asset->name_ = file.substr(0, file.find('.'));
  loaded_[{type, path}] = asset;
}

}  // namespace engine
