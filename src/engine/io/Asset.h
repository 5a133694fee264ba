#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared ownership of an asset.
template <class T>
using Ref = std::shared_ptr<T>;

// Something loaded from the built-in resources or a bundle. When its bundle closes it becomes empty, and
// whoever still holds it draws and plays nothing.
//
// A kind of asset T also declares how it is found and read:
//   static constexpr std::string_view kExtensions[] = {".ogg", ".wav"};
//   static Ref<T> Decode(AssetSource& source, const std::string& path);  // throws when damaged
// A kind that lives inside another (a sprite in a sheet) instead declares `using Container = Sheet;`, and the
// container offers `Ref<T> Find(std::string_view name)` and `All()`. It is asked for as "sheet#name".
class Asset {
 public:
  explicit Asset(std::string name = {}) : name_(std::move(name)) {}
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  // The file's name without folder and extension.
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }

  void Unload() {
    if (!loaded_) return;
    loaded_ = false;
    OnUnload();
  }

 private:
  friend class AssetSource;

  // Gives the memory back.
  virtual void OnUnload() {}

  std::string name_;
  bool loaded_ = true;
};

}  // namespace engine
