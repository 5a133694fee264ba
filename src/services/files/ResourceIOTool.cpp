#include "services/files/ResourceIOTool.h"

#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/io/http/Http.h"
#include "engine/render/Texture.h"
#include "engine/scene/Guard.h"
#include "services/LastingObject.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Picture Resized(const Picture& picture, int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Picture::kMaxSide) {
    throw Error("a texture cannot be {} by {}", width, height);
  }
  Picture resized(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int source = y * picture.height / height * picture.width + x * picture.width / width;
      std::copy_n(&picture.rgba[4 * source], 4, &resized.rgba[4 * (y * width + x)]);
    }
  }
  return resized;
}

template <class T>
Routine LoadNextFrame(std::function<Ref<T>()> load, ResourceIOTool::LoadCallBack<Ref<T>> callBack) {
  callBack({}, nullptr);
  co_await NextFrame();
  Ref<T> loaded;
  Guard(nullptr, "load", [&] { loaded = load(); });
  callBack({loaded != nullptr, true, 1}, loaded);
}

Routine LoadFromWeb(Ref<HttpTransfer> transfer, ResourceIOTool::LoadCallBack<std::string> callBack) {
  while (!transfer->IsDone()) {
    callBack({.progress = transfer->Progress()}, "");
    co_await NextFrame();
  }
  callBack({transfer->Succeeded(), true, 1}, transfer->Succeeded() ? transfer->Body() : "");
}

}  // namespace

ResourceIOTool& ResourceIOTool::GetInstance() {
  if (!instance_) instance_ = CreateLasting<ResourceIOTool>("ResourceIO");
  return *instance_;
}

std::string ResourceIOTool::ReadStringByFile(const Path& path) {
  try {
    if (!exists(path)) {
      Log::Info("path dont exists ! : {}", path.string());
      return "";
    }
    std::string text = ReadFile(path);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
  } catch (const std::exception& failure) {
    Log::Info("Load text fail ! message:{}", failure.what());
    return "";
  }
}

std::string ResourceIOTool::ReadStringByBundle(const Path& bundleFile, std::string_view name) {
  return Bundle::Open(bundleFile)->Load<TextAsset>(name)->Text();
}

std::string ResourceIOTool::ReadStringByResource(Path path) {
  return Service<Resources>().Load<TextAsset>(path.replace_extension().string())->Text();
}

Ref<Texture> ResourceIOTool::ReadTextureByFile(const Path& path, int width, int height) {
  return Texture::FromPicture(Resized(DecodePicture(ReadFile(path)), width, height));
}

void ResourceIOTool::ResourceLoadAsync(std::string path, LoadCallBack<Ref<TextAsset>> callBack) {
  const auto load = [path] { return Service<Resources>().Find<TextAsset>(path); };
  GetInstance().StartRoutine(LoadNextFrame<TextAsset>(load, std::move(callBack)));
}

void ResourceIOTool::AssetsBundleLoadAsync(Path path, LoadCallBack<Ref<Bundle>> callBack) {
  GetInstance().StartRoutine(
      LoadNextFrame<Bundle>([path] { return Bundle::Open(path); }, std::move(callBack)));
}

void ResourceIOTool::WebLoadAsync(std::string url, LoadCallBack<std::string> callBack) {
  GetInstance().StartRoutine(LoadFromWeb(Service<Http>().Send({.url = std::move(url)}), std::move(callBack)));
}

void ResourceIOTool::CreateFile(const Path& path, std::string_view bytes) {
  try {
    ReplaceFile(path, bytes);
  } catch (const std::exception& failure) {
    Log::Error("File Create Fail! \n{}", failure.what());
  }
}

void ResourceIOTool::WriteTextureByFile(const Path& path, const Texture& texture) {
  const std::string& file = texture.FileBytes();
  CreateFile(path, EncodePng(file.empty() ? texture.Pixels() : DecodePicture(file)));
}

void ResourceIOTool::DeleteFile(const Path& path) {
  if (!remove(path)) Log::Info("File:[{}] dont exists", path.string());
}
