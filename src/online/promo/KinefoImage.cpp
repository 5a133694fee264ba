#include "online/promo/KinefoImage.h"

#include <atomic>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/layout/AspectFitter.h"
#include "foundation/data/DataManager.h"
#include "online/promo/FrameCache.h"
#include "services/Loom.h"
#include "services/network/Requests.h"

namespace {

namespace fs = std::filesystem;

constexpr float kLoadingTurnPerSecond = 30;

}  // namespace

void KinefoImage::Describe(Schema<KinefoImage>& schema) {
  schema.Field("m_rawImage", &KinefoImage::m_rawImage);
  schema.Field("m_imgAspectCtrl", &KinefoImage::m_imgAspectCtrl);
  schema.Field("m_filterMode", &KinefoImage::m_filterMode, {"point", "bilinear"});
  schema.Field("m_wrapMode", &KinefoImage::m_wrapMode, {"clamp", "repeat"});
  schema.Field("m_loadOnStart", &KinefoImage::m_loadOnStart);
  schema.Field("m_loadOnStartUrl", &KinefoImage::m_loadOnStartUrl);
  schema.Field("m_rotateOnLoading", &KinefoImage::m_rotateOnLoading);
  schema.Field("m_outputDebugLog", &KinefoImage::m_outputDebugLog);
  schema.Field("loopCount", &KinefoImage::loopCount);
}

void KinefoImage::Start() {
  if (!m_rawImage) m_rawImage = Owner().Find<RawImage>();
  if (m_loadOnStart) StartRoutine(SetGifFromUrlCoroutine(m_loadOnStartUrl, true, nullptr));
}

// Hiding the view ends its load, which would otherwise leave it loading for good.
void KinefoImage::OnDisable() {
  if (nowState != State::Loading) return;
  ++load_;
  nowState = State::None;
}

Routine KinefoImage::SetGifFromByteCoroutine(std::string data, std::string name, bool autoPlay,
                                             Action result) {
  if (data.empty()) {
    Log::Error("data is nothing.");
    co_return;
  }
  if (!BeginLoad()) co_return;
  gifName = name;
  const int load = load_;
  const fs::path parent = DataManager::promoPath;
  const fs::path folder = frame_cache::FolderOf(parent, name);
  if (exists(folder)) {
    frame_cache::Read cached;
    try {
      cached = frame_cache::Load(parent, name);
    } catch (const std::exception& failure) {
      // So that the next load decodes the GIF again.
      Log::Error("The frame cache of {} is damaged, and is deleted: {}", name, failure.what());
      std::error_code ignored;
      fs::remove_all(folder, ignored);
      Clear();
      co_return;
    }
    if (!Take(std::move(cached.gif), cached.hasSize)) co_return;
    Finish(autoPlay, result);
    co_return;
  }
  co_await DecodeAndTake(std::move(data), load, name, autoPlay, std::move(result));
}

void KinefoImage::SetGif(std::string data, std::string name, bool autoPlay, Action result) {
  StartRoutine(SetGifFromByteCoroutine(std::move(data), std::move(name), autoPlay, std::move(result)));
}

Routine KinefoImage::SetGifFromUrlCoroutine(std::string url, bool autoPlay, Action result) {
  if (url.empty()) {
    Log::Info("URL is nothing.");
    co_return;
  }
  if (nowState == State::Loading) {
    Log::Warning("Already loading.");
    co_return;
  }
  nowState = State::Loading;
  const int load = ++load_;

  std::string body;
  std::string error;
  if (url.starts_with("http")) {
    const Ref<HttpTransfer> transfer = Service<Http>().Send({.url = url});
    co_await UntilDone(*transfer);
    if (load != load_) co_return;
    // An error status is not a network error: its body is decoded, and fails.
    if (transfer->Succeeded() || transfer->Status() >= 400) {
      body = transfer->Body();
    } else {
      error = transfer->ErrorText();
    }
  } else {
    try {
      body = ReadFile(url);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
  if (!error.empty()) {
    Log::Error("File load error:{}\n{}", url, error);
    nowState = State::None;
    co_return;
  }

  Clear();
  nowState = State::Loading;
  co_await DecodeAndTake(std::move(body), ++load_, std::nullopt, autoPlay, std::move(result));
}

void KinefoImage::SetGifFromUrl(std::string url, bool autoPlay, Action result) {
  StartRoutine(SetGifFromUrlCoroutine(std::move(url), autoPlay, std::move(result)));
}

bool KinefoImage::BeginLoad() {
  if (nowState == State::Loading) {
    Log::Warning("Already loading.");
    return false;
  }
  Clear();
  nowState = State::Loading;
  ++load_;
  return true;
}

Routine KinefoImage::DecodeAndTake(std::string data, int load, std::optional<std::string> cacheName,
                                   bool autoPlay, Action result) {
  auto decoding = std::make_shared<std::optional<Gif>>();
  co_await Decode(std::move(data), decoding);
  if (load != load_) co_return;
  if (!*decoding) {
    Log::Error("Gif texture get error.");
    nowState = State::None;
    co_return;
  }
  if (cacheName) {
    try {
      frame_cache::Write(DataManager::promoPath, *cacheName, **decoding);
    } catch (const std::exception& failure) {
      Log::Error("The frame cache of {} cannot be written: {}", *cacheName, failure.what());
      Clear();
      co_return;
    }
  }
  if (!Take(std::move(**decoding), true)) co_return;
  Finish(autoPlay, result);
}

bool KinefoImage::Take(Gif gif, bool withSize) {
  try {
    TakeFrames(std::move(gif), withSize);
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    Clear();
    return false;
  }
}

Routine KinefoImage::Decode(std::string data, std::shared_ptr<std::optional<Gif>> answer) {
  const auto done = std::make_shared<std::atomic<bool>>(false);
  Loom::RunAsync([data = std::move(data), answer, done] {
    try {
      *answer = DecodeGif(data);
    } catch (const std::exception&) {
      // The bytes are no GIF: the answer stays empty.
    }
    *done = true;
  });
  // The wait keeps only a pointer: the routine's own frame holds the flag.
  const std::atomic<bool>* finished = done.get();
  co_await Until([finished] { return finished->load(); });
  if (m_outputDebugLog && *answer) Log::Info("GIF decoded: {} frames", (*answer)->frames.size());
}

// Needs the aspect keeper: a template without one cannot complete a load.
void KinefoImage::TakeFrames(Gif gif, bool withSize) {
  AspectFitter& aspect = *m_imgAspectCtrl;
  for (Gif::Frame& frame : gif.frames) {
    Ref<Texture> texture = Texture::FromPicture(std::move(frame.picture));
    texture->smooth = m_filterMode != FilterMode::Point;
    texture->repeat = m_wrapMode == WrapMode::Repeat;
    m_gifTextureList.push_back({std::move(texture), frame.seconds});
  }
  if (withSize) {
    width = gif.width;
    height = gif.height;
    loopCount = gif.loopCount;
  }
  nowState = State::Ready;
  if (width >= 1 && height >= 1) aspect.ratio = static_cast<float>(width) / static_cast<float>(height);
  if (m_rotateOnLoading) Owner().SetLocalRotation(Vec3(0));
}

void KinefoImage::Finish(bool autoPlay, const Action& result) {
  if (!autoPlay) return;
  if (result) result();
  Play();
}

void KinefoImage::Play() {
  if (nowState != State::Ready) {
    Log::Warning("State is not READY.");
    return;
  }
  if (!m_rawImage || m_gifTextureList.empty()) {
    Log::Error("Raw Image or GIF Texture is nothing.");
    return;
  }
  nowState = State::Playing;
  Show(0);
  m_nowLoopCount = 0;
  m_delayTime = Time::Now() + m_gifTextureList[0].m_delaySec;
}

void KinefoImage::Pause() {
  if (nowState != State::Playing) {
    Log::Warning("State is not Playing.");
    return;
  }
  nowState = State::Pause;
}

void KinefoImage::Resume() {
  if (nowState != State::Pause) {
    Log::Warning("State is not Pause.");
    return;
  }
  nowState = State::Playing;
}

void KinefoImage::Stop() {
  if (nowState != State::Playing && nowState != State::Pause) {
    Log::Warning("State is not Playing and Pause.");
    return;
  }
  nowState = State::Ready;
}

void KinefoImage::Clear() {
  if (m_rawImage) m_rawImage->texture = nullptr;
  for (GifTexture& frame : m_gifTextureList) frame.m_texture2d->Release();
  m_gifTextureList.clear();
  nowState = State::None;
}

void KinefoImage::Update() {
  if (nowState == State::Loading && m_rotateOnLoading) {
    const Vec3 turn = Owner().LocalRotation();
    Owner().SetLocalRotation(Vec3(turn.x, turn.y, turn.z + kLoadingTurnPerSecond * Time::Delta()));
  }
  if (nowState != State::Playing || !m_rawImage || m_gifTextureList.empty()) return;
  if (Time::Now() < m_delayTime) return;
  if (++m_gifTextureIndex >= static_cast<int>(m_gifTextureList.size())) {
    m_gifTextureIndex = 0;
    if (loopCount > 0 && ++m_nowLoopCount >= loopCount) {
      Stop();
      return;
    }
  }
  Show(m_gifTextureIndex);
  m_delayTime = Time::Now() + m_gifTextureList[m_gifTextureIndex].m_delaySec;
}

void KinefoImage::Show(int frame) {
  m_gifTextureIndex = frame;
  m_rawImage->texture = m_gifTextureList[frame].m_texture2d;
}
