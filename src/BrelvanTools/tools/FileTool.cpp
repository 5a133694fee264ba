/*
 * Fetches files, pictures and sounds from the web or the disk, mostly as routines that wait across
 * frames. A download is held in memory until the transfer ends, then written under a temporary
 * name and renamed. Failures are logged and seldom thrown, but callers learn of them differently:
 * downloads report false, the sound routine hands over null, and the picture routine does not call
 * back.
 */
#include "BrelvanTools/tools/FileTool.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/AssetSource.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/http/Http.h"
#include "engine/media/sound/AudioClip.h"
#include "engine/render/Sprite.h"
#include "services/download/PartialFile.h"
#include "services/network/Requests.h"

namespace BrelvanTools {

namespace {

namespace fs = std::filesystem;
namespace log = engine::log;
using namespace std::chrono_literals;
using engine::HttpTransfer;
using engine::NextFrame;
using engine::Ref;

constexpr auto kDownloadTimeout = 30s;

// Covers "https" as well. A relative path that begins with "http" would also be taken for a web
// address.
bool IsWebAddress(std::string_view url) { return url.starts_with("http"); }

bool Failed(const HttpTransfer& transfer) { return !transfer.Succeeded(); }

// Makes the folder of `savePath`, and tells whether there is one.
bool MakeFolderFor(const std::string& url, const std::string& savePath) {
  try {
    FileTool::CreatFilePath(savePath);
    return true;
  } catch (const std::exception& failure) {
    log::Error("down fail:{}   {}", url, failure.what());
    return false;
  }
}

// One file held in memory, so that a downloaded sound decodes as a built-in one does.
class OneFileSource : public engine::AssetSource {
 public:
  OneFileSource(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  // Ignores what is asked for, as there is just one file to give.
  std::optional<std::string> Locate(std::string_view, std::span<const std::string_view>) const override {
    return name_;
  }
  std::string Read(const std::string&) const override { return bytes_; }
  std::string Describe(std::string_view) const override { return name_; }

 private:
  std::string name_;
  std::string bytes_;
};

// The body goes to "<savePath>.temp" and takes its own name when whole. Throws when it cannot be written.
class PieceWriter {
 public:
  // Keeps a reference to the body, not a copy, so the owner of the body must outlive the writer,
  // also across the frames between pieces.
  PieceWriter(const std::string& savePath, const std::string& body) : file_(fs::path(savePath)), body_(body) {
    file_.Clear();  // Of an earlier attempt that did not end.
  }

  bool Done() const { return written_ == body_.size(); }
  // Needs a body that is not empty, or it divides by zero. The caller asks only after `WriteNext`,
  // which an empty body never reaches because `Done` is true from the start.
  float Share() const { return static_cast<float>(written_) / static_cast<float>(body_.size()); }
  void WriteNext() {
    // The last piece may be shorter: a body of two and a half pieces takes three calls, after
    // which the share is 0.4, 0.8 and 1.
    const std::size_t piece = std::min(FileTool::kPieceBytes, body_.size() - written_);
    file_.Append(std::string_view(body_).substr(written_, piece));
    written_ += piece;
  }
  void Finish() { file_.Finish(); }

 private:
  PartialFile file_;
  const std::string& body_;
  std::size_t written_ = 0;
};

Ref<engine::Sprite> SpriteOf(std::string bytes) {
  return engine::Sprite::Of(engine::Texture::FromFileBytes(std::move(bytes)));
}

// What a local path or a web address holds, or the reason why there is nothing.
struct Fetched {
  std::optional<std::string> bytes;
  std::string error;
};

Fetched ReadLocal(const std::string& path) {
  try {
    return {engine::ReadFile(path)};
  } catch (const std::exception& failure) {
    return {std::nullopt, failure.what()};
  }
}

}  // namespace

// Progress here is that of writing to the disk, not of the network: nothing is reported until the
// whole body has arrived. The texts are taken by value because the routine runs on after the
// caller's own strings may be gone.
engine::Routine FileTool::DownLoadFile(std::string url, std::string savePath,
                                       std::function<void(bool success)> OnDownloadCompleteEvent,
                                       std::function<void(float done)> OnDownloadProgressEvent) {
  if (!MakeFolderFor(url, savePath)) {
    if (OnDownloadCompleteEvent) OnDownloadCompleteEvent(false);
    co_return;
  }
  const Ref<HttpTransfer> transfer =
      engine::Service<engine::Http>().Send({.url = url, .timeout = kDownloadTimeout});
  co_await UntilDone(*transfer);
  if (Failed(*transfer)) {
    log::Info("down fail:{}   {}", url, transfer->ErrorText());
    if (OnDownloadCompleteEvent) OnDownloadCompleteEvent(false);
    co_return;
  }
  bool written = false;
  try {
    PieceWriter writer(savePath, transfer->Body());
    while (!writer.Done()) {
      writer.WriteNext();
      if (OnDownloadProgressEvent) OnDownloadProgressEvent(writer.Share());
      // One piece a frame, so that a large file does not hold up a single frame.
      co_await NextFrame();
    }
    writer.Finish();
    written = true;
  } catch (const std::exception& failure) {
    log::Error("down fail:{}   {}", url, failure.what());
  }
  // Called outside the `try`, so an exception from the callback is not mistaken for a failed
  // write. An exception on the way leaves `written` false.
  if (OnDownloadCompleteEvent) OnDownloadCompleteEvent(written);
}

// The callback's parameters choose the overload: a lambda taking one bool gets the other, one
// taking a bool and a float gets this. Here progress follows the network, and the file is then
// written within one frame. A false ends the reports, and no time limit is passed with the
// request.
engine::Routine FileTool::DownLoadFile(std::string url, std::string savePath,
                                       std::function<void(bool ok, float progress)> OnDownloadEvent) {
  if (!MakeFolderFor(url, savePath)) {
    if (OnDownloadEvent) OnDownloadEvent(false, 0);
    co_return;
  }
  const Ref<HttpTransfer> transfer = engine::Service<engine::Http>().Send({.url = url});
  log::Info("开始下载");
  while (!transfer->IsDone()) {
    if (OnDownloadEvent) OnDownloadEvent(true, transfer->Progress());
    co_await NextFrame();
  }
  if (Failed(*transfer)) {
    log::Error("down fail:{}   {}", url, transfer->ErrorText());
    if (OnDownloadEvent) OnDownloadEvent(false, 0);
    co_return;
  }
  try {
    PieceWriter writer(savePath, transfer->Body());
    while (!writer.Done()) writer.WriteNext();
    writer.Finish();
  } catch (const std::exception& failure) {
    log::Error("down fail:{}   {}", url, failure.what());
    if (OnDownloadEvent) OnDownloadEvent(false, 0);
    co_return;
  }
  if (OnDownloadEvent) OnDownloadEvent(true, 1);
}

// `result` is called only with a finished picture. An empty address, a missing file, a failed
// request, an empty body or bytes that do not decode end the routine without it, so a caller must
// not wait for the call.
engine::Routine FileTool::IEGetSprite2dFromUrl(std::string url,
                                               std::function<void(engine::Ref<engine::Sprite>)> result) {
  if (url.empty()) {
    log::Info("URL is nothing.");
    co_return;
  }
  Fetched fetched;
  if (IsWebAddress(url)) {
    const Ref<HttpTransfer> transfer = engine::Service<engine::Http>().Send({.url = url});
    co_await UntilDone(*transfer);
    fetched = Failed(*transfer) ? Fetched{std::nullopt, transfer->ErrorText()} : Fetched{transfer->Body()};
  } else if (!fs::is_regular_file(url)) {
    log::Info("URL is not Exists.");
    co_return;
  } else {
    // The engine's requests speak only http and https; a local picture is read from the disk.
    fetched = ReadLocal(url);
  }
  if (!fetched.bytes) {
    log::Info("==error message{}", fetched.error);
    co_return;
  }
  // Stops before decoding, as there is nothing to make a picture from; unlike the other exits,
  // this one leaves no log line.
  if (fetched.bytes->empty()) co_return;
  Ref<engine::Sprite> sprite;
  try {
    sprite = SpriteOf(std::move(*fetched.bytes));
  } catch (const std::exception& failure) {
    log::Info("==error message{}", failure.what());
    co_return;
  }
  if (result) result(sprite);
}

// Unlike the picture routine, this one calls back after a failure too, with a null clip, so the
// receiver has to test it.
engine::Routine FileTool::GetAudioClipFromPatch(
    std::string url, std::function<void(engine::Ref<engine::AudioClip>)> CompleteEvent) {
  const bool local = !IsWebAddress(url);
  log::Info("url: {}{}", local ? "file:///" : "", url);
  Fetched fetched;
  if (local) {
    fetched = ReadLocal(url);
  } else {
    const Ref<HttpTransfer> transfer = engine::Service<engine::Http>().Send({.url = url});
    co_await UntilDone(*transfer);
    fetched = Failed(*transfer) ? Fetched{std::nullopt, transfer->ErrorText()} : Fetched{transfer->Body()};
  }
  Ref<engine::AudioClip> clip;
  if (fetched.bytes) {
    try {
      OneFileSource source(url, std::move(*fetched.bytes));
      clip = engine::AudioClip::Decode(source, url);
    } catch (const std::exception& failure) {
      // Shares the field with fetch errors, so that the one log line below gives the reason in
      // both cases.
      fetched.error = failure.what();
    }
  }
  if (!clip) log::Error("读取音频失败:{}", fetched.error);
  if (CompleteEvent) CompleteEvent(clip);
}

// An empty answer means either that there is no such regular file or that it holds nothing; only
// the first is logged.
std::string FileTool::GetBytesFromFile(const std::string& filePath) {
  if (!fs::is_regular_file(filePath)) {
    log::Error("File is not Exists");
    return {};
  }
  return engine::ReadFile(filePath);
}

Ref<engine::Sprite> FileTool::GetSprite2dFromFile(const std::string& filePath) {
  if (filePath.empty()) {
    log::Info("file is nothing.{}", filePath);
    return nullptr;
  }
  std::string bytes = GetBytesFromFile(filePath);
  if (bytes.empty()) return nullptr;
  try {
    return SpriteOf(std::move(bytes));
  } catch (const std::exception& failure) {
    log::Error("{}: {}", filePath, failure.what());
    return nullptr;
  }
}

// Compares content by SHA-256 digest, so names and dates do not matter. Two empty files are equal,
// but two missing ones are not.
bool FileTool::CompareFiles(const std::string& filePath1, const std::string& filePath2) {
  if (!fs::is_regular_file(filePath1) || !fs::is_regular_file(filePath2)) return false;
  return engine::ToHex(engine::Sha256OfFile(filePath1)) == engine::ToHex(engine::Sha256OfFile(filePath2));
}

}  // namespace BrelvanTools
