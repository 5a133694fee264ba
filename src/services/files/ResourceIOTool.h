#pragma once

#include <filesystem>

#include "services/Engine.h"

namespace engine {
class Bundle;
class TextAsset;
class Texture;
}  // namespace engine

// How far a load has come.
struct LoadState {
  bool completeState = false;  // It is done, and has succeeded.
  bool isDone = false;
  float progress = 0;
};

// Reads and writes files, resources and bundles.
class ResourceIOTool : public Component {
 public:
  using Path = std::filesystem::path;
  // Hears of a load's progress, and with the last call gets what was loaded: nothing after a failure.
  template <class T>
  using LoadCallBack = std::function<void(const LoadState&, T)>;

  static ResourceIOTool& GetInstance();

  // UTF-8, without a byte-order mark. A file that is missing or cannot be read is logged and reads as "".
  static std::string ReadStringByFile(const Path& path);
  // These three throw when there is no such thing.
  static std::string ReadStringByBundle(const Path& bundleFile, std::string_view name);
  static std::string ReadStringByResource(Path path);
  static Ref<Texture> ReadTextureByFile(const Path& path, int width, int height);

  static void ResourceLoadAsync(std::string path, LoadCallBack<Ref<TextAsset>> callBack);
  static void AssetsBundleLoadAsync(Path path, LoadCallBack<Ref<Bundle>> callBack);
  static void WebLoadAsync(std::string url, LoadCallBack<std::string> callBack);

  // These make missing folders, and log a failure.
  static void CreateFile(const Path& path, std::string_view bytes);
  static void WriteStringByFile(const Path& path, std::string_view text) { CreateFile(path, text); }
  static void WriteTextureByFile(const Path& path, const Texture& texture);
  static void DeleteFile(const Path& path);

 private:
  static inline Handle<ResourceIOTool> instance_;
};
