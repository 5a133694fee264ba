/*
 * Finds a song's files, in the game's resources for a built-in song and in its opened music bundle
 * for others. LoadSongJson treats a missing bundle as an error, while SongText and MusicBundleHas
 * answer with an empty text or false.
 */
#include "play/catalogue/SongFiles.h"

#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "foundation/data/DataManager.h"

namespace {

Bundle* MusicBundle(const SongData& song) {
  // Null means the bundle is not open; callers must test for it. The map keeps the ownership.
  const auto found = DataManager::ABDic_music.find(song.MusicKey());
  return found == DataManager::ABDic_music.end() ? nullptr : found->second.get();
}

Json ReadSongData(std::string_view songname, std::string_view jsonname) {
  const std::string path = fmt::format("Songs/{}/{}", songname, jsonname);
  Log::Info("{}", path);
  return LoadJson(Service<Resources>(), path);
}

}  // namespace

Json LoadJson(AssetSource& source, std::string_view name) {
  const Ref<TextAsset> asset = source.Load<TextAsset>(name);
  // Locate's result is used unchecked, relying on Load having found the name just before. The
  // description tells parse errors which file they are in.
  return Json::Parse(asset->Text(), source.Describe(*source.Locate(name, TextAsset::kExtensions)));
}

Json LoadSongJson(const SongData& song, std::string_view name) {
  if (song.IsBuiltIn()) return ReadSongData(song.SongName, name);
  if (Bundle* bundle = MusicBundle(song)) return LoadJson(*bundle, name);
  throw Error("cannot read \"{}\": the bundle {} is not open", name, song.MusicBundleName());
}

std::string SongText(const SongData& song, std::string_view name) {
  // Stays empty when the file is absent or the bundle is not open, and both end as "".
  Ref<TextAsset> asset;
  if (song.IsBuiltIn()) {
    asset = Service<Resources>().Find<TextAsset>(fmt::format("Songs/{}/{}", song.SongName, name));
  } else if (Bundle* bundle = MusicBundle(song)) {
    asset = bundle->Find<TextAsset>(name);
  }
  return asset ? asset->Text() : "";
}

bool MusicBundleHas(const SongData& song, std::string_view name) {
  const Bundle* bundle = MusicBundle(song);
  return bundle && bundle->Contains(name);
}
