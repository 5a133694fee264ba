#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Error.h"
#include "engine/io/Asset.h"

namespace engine {

template <class T>
concept SubAsset = requires {
  typename T::Container;
};

// Where assets come from: the built-in resources or a bundle. An asset is decoded once and shared for as
// long as somebody holds it. A source is always owned by a shared pointer, and used on the main thread.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
 public:
  virtual ~AssetSource() = default;

  // The asset, or null when there is none of that name. A damaged one throws.
  template <class T>
  Ref<T> Find(std::string_view name);

  // As Find, but a missing asset throws too.
  template <class T>
  Ref<T> Load(std::string_view name) {
    if (Ref<T> asset = Find<T>(name)) return asset;
    throw Error("{} has no asset \"{}\"", Describe(""), name);
  }

  // Every sub-asset of the container `name`; none when it is missing.
  template <SubAsset T>
  std::vector<Ref<T>> LoadAll(std::string_view name) {
    const auto container = Find<typename T::Container>(name);
    return container ? container->All() : std::vector<Ref<T>>{};
  }

  // The path of the file that `name` stands for, as it is or with one of the extensions. An empty list
  // allows any extension.
  virtual std::optional<std::string> Locate(std::string_view name,
                                            std::span<const std::string_view> extensions) const = 0;
  // The bytes of a located file. Throws when they cannot be read.
  virtual std::string Read(const std::string& path) const = 0;
  // How messages name a file of this source; the source itself when `path` is empty.
  virtual std::string Describe(std::string_view path) const = 0;

 protected:
  // Empties every asset that was loaded from here.
  void UnloadAll();

 private:
  Ref<Asset> Cached(std::type_index type, const std::string& path) const;
  void Remember(std::type_index type, const std::string& path, const Ref<Asset>& asset);

  std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Asset>> loaded_;
};

template <class T>
Ref<T> AssetSource::Find(std::string_view name) {
  if constexpr (SubAsset<T>) {
    const std::size_t mark = name.find('#');
    const auto container = Find<typename T::Container>(name.substr(0, mark));
    return container ? container->Find(mark == name.npos ? "" : name.substr(mark + 1)) : nullptr;
  } else {
    const std::optional<std::string> path = Locate(name, T::kExtensions);
    if (!path) return nullptr;
    if (Ref<Asset> known = Cached(typeid(T), *path)) return std::static_pointer_cast<T>(known);
    Ref<T> asset = T::Decode(*this, *path);
    Remember(typeid(T), *path, asset);
    return asset;
  }
}

}  // namespace engine
