/*
 * Loads GIF animations and plays them by swapping textures on a raw image. A load by cache name
 * looks on the shelf first, then has a worker read the frame cache or decode the bytes; a load
 * from an address uses neither store. What a worker found comes back through Arrive on the main
 * thread, which builds the textures, lets Take adopt them and Finish start them. `nowState`
 * decides which calls are accepted, and `load_` tells a late result from one that is still wanted.
 */
#include "online/promo/KinefoImage.h"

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

// What a worker found for a load: the frames, or the failure to log.
struct KinefoImage::Found {
  std::optional<Gif> gif;
  bool hasSize = false;
  bool decoded = false;
  std::string failure;
  // A failure to fetch leaves the view's frames to it.
  bool keepsFrames = false;
};

namespace {

// Reports failure by leaving `gif` empty and giving a text, so callers test `gif` and need no try
// block for damaged bytes.
KinefoImage::Found Decoded(std::string_view bytes) {
  KinefoImage::Found found;
  if (bytes.empty()) {
    found.failure = "data is nothing.";
    return found;
  }
  try {
    found.gif = DecodeGif(bytes);
    found.hasSize = found.decoded = true;
  } catch (const std::exception&) {
    found.failure = "Gif texture get error.";
  }
  return found;
}

// Off the main thread: the frames of cache name `name`, from its frame cache when there is one, else
// decoded from the bytes that `bytes` reads and kept in a new frame cache.
KinefoImage::Found FromCache(const fs::path& parent, const std::string& name,
                             const std::function<std::string()>& bytes) {
  const fs::path folder = frame_cache::FolderOf(parent, name);
  // `bytes` is not called on this path, so a GIF file whose frames are cached is never opened.
  if (exists(folder)) {
    KinefoImage::Found found;
    try {
      frame_cache::Read read = frame_cache::Load(parent, name);
      found.gif = std::move(read.gif);
      found.hasSize = read.hasSize;
    } catch (const std::exception& failure) {
      // So that the next load decodes the GIF again.
      found.failure =
          fmt::format("The frame cache of {} is damaged, and is deleted: {}", name, failure.what());
      // The overload with an error code keeps a failed deletion from throwing out of the handler,
      // which would lose the text above.
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
    return found;
  }
  KinefoImage::Found found = Decoded(bytes());
  if (!found.gif) return found;
  try {
    frame_cache::Write(parent, name, *found.gif);
  } catch (const std::exception& failure) {
    // An empty `gif` makes Arrive treat this as a failed load, although the decoding itself went
    // well.
    found.gif.reset();
    found.failure = fmt::format("The frame cache of {} cannot be written: {}", name, failure.what());
  }
  return found;
}

// The work for a worker is made outside the routines, since a closure made inside one is copied unsoundly.
using Reader = std::function<std::string()>;
using Work = std::function<KinefoImage::Found()>;

// Shares the bytes by pointer, since copying a std::function copies what it captured, and the
// reader passes through several closures on its way to the worker.
Reader BytesOf(std::string data) {
  return [bytes = std::make_shared<const std::string>(std::move(data))] { return *bytes; };
}

Reader FileOf(fs::path file) {
  return [file = std::move(file)] { return ReadFile(file); };
}

Work Caching(fs::path parent, std::string name, Reader bytes) {
  return [parent = std::move(parent), name = std::move(name), bytes = std::move(bytes)] {
    return FromCache(parent, name, bytes);
  };
}

Work Decoding(std::string body) {
  return [body = std::move(body)] { return Decoded(body); };
}

Work LocalDecoding(std::string path) {
  return [path = std::move(path)] {
    std::string body;
    try {
      body = ReadFile(path);
    } catch (const std::exception& failure) {
      // A file that cannot be read counts as a failure to fetch, so the view keeps its frames; one
      // that is read but does not decode makes Arrive clear them.
      return KinefoImage::Found{.failure = fmt::format("File load error:{}\n{}", path, failure.what()),
                                .keepsFrames = true};
    }
    return Decoded(body);
  };
}

}  // namespace

void KinefoImage::Describe(Schema<KinefoImage>& schema) {
  schema.Field("m_rawImage", &KinefoImage::m_rawImage);
  schema.Field("m_imgAspectCtrl", &KinefoImage::m_imgAspectCtrl);
  // The name lists follow the order of the enumerators in the header.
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
  // Makes the result still on its way stale, and ends the routine that waits in Arrival. The
  // callback in `pending_` goes uncalled.
  ++load_;
  pending_ = {};
  nowState = State::None;
}

Routine KinefoImage::SetGifFromByteCoroutine(std::string data, std::string name, bool autoPlay,
                                             Action result) {
  if (data.empty()) {
    Log::Error("data is nothing.");
    co_return;
  }
  co_await LoadCached(std::move(name), BytesOf(std::move(data)), autoPlay, std::move(result));
}

Routine KinefoImage::SetGifFromFileCoroutine(fs::path file, std::string name, bool autoPlay, Action result) {
  co_await LoadCached(std::move(name), FileOf(std::move(file)), autoPlay, std::move(result));
}

void KinefoImage::SetGif(std::string data, std::string name, bool autoPlay, Action result) {
  StartRoutine(SetGifFromByteCoroutine(std::move(data), std::move(name), autoPlay, std::move(result)));
}

Routine KinefoImage::LoadCached(std::string name, std::function<std::string()> bytes, bool autoPlay,
                                Action result) {
  if (!BeginLoad()) co_return;
  gifName = name;
  const fs::path parent = DataManager::promoPath;
  std::string key = frame_cache::FolderOf(parent, name).string();
  // A hit finishes within this call, with no worker and no wait, so `pending_` is not needed.
  if (auto shown = shelf_->Find(key)) {
    if (Take(std::move(shown), true)) Finish(autoPlay, result);
    co_return;
  }
  // Kept in the view because the worker carries only the handle and the load number; Arrive picks
  // these up.
  pending_ = {autoPlay, std::move(result), std::move(key)};
  Fetch(Caching(parent, name, std::move(bytes)));
  co_await Arrival(load_);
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
  // BeginLoad is not used here, as it would clear the view at once. The old frame stays on the
  // image but stands still, since Update advances only while Playing.
  nowState = State::Loading;
  const int load = ++load_;
  // No shelf key: the textures will be this view's alone, and Clear releases them.
  pending_ = {autoPlay, std::move(result), std::nullopt};

  // The prefix covers https too; anything else is read as a file path on the worker.
  if (!url.starts_with("http")) {
    Fetch(LocalDecoding(url));
    co_await Arrival(load);
    co_return;
  }
  const Ref<HttpTransfer> transfer = Service<Http>().Send({.url = url});
  co_await UntilDone(*transfer);
  // The view may have been hidden during the transfer and even begun another load, whose state
  // must not be touched here.
  if (load != load_) co_return;
  // An error status is not a network error: its body is decoded, and fails.
  if (!transfer->Succeeded() && transfer->Status() < 400) {
    // Reached without an answer from the server, so the old frames stay. A status of 404 goes on
    // to Decoding instead, and a body that is no GIF clears the view.
    Log::Error("File load error:{}\n{}", url, transfer->ErrorText());
    nowState = State::None;
    co_return;
  }
  Fetch(Decoding(transfer->Body()));
  co_await Arrival(load);
}

void KinefoImage::SetGifFromUrl(std::string url, bool autoPlay, Action result) {
  StartRoutine(SetGifFromUrlCoroutine(std::move(url), autoPlay, std::move(result)));
}

bool KinefoImage::BeginLoad() {
  if (nowState == State::Loading) {
    Log::Warning("Already loading.");
    return false;
  }
  // Must come before the state is set, because Clear resets it to None.
  Clear();
  nowState = State::Loading;
  ++load_;
  return true;
}

void KinefoImage::Fetch(std::function<Found()> work) {
  // The worker keeps only the handle, which it never follows: the view may be gone when the frames come.
  Loom::RunAsync([view = Handle<KinefoImage>(this), load = load_, work = std::move(work)] {
    // Held by pointer so that copies of the queued closure share one result, and so that the
    // frames can be moved out of a closure whose captures are const.
    auto found = std::make_shared<Found>();
    try {
      *found = work();
    } catch (const std::exception& failure) {
      // Catches what `work` lets through, such as an exception from a GIF file's reader, which
      // FromCache calls outside its try blocks. `gif` is then empty and the load still ends,
      // instead of staying in Loading.
      found->failure = failure.what();
    }
    Loom::QueueOnMainThread([view, load, found] {
      if (view) view->Arrive(load, std::move(*found));
    });
  });
}

Routine KinefoImage::Arrival(int load) {
  // The state covers a load that ended. The number covers one that was abandoned and followed by
  // another before this condition was tested again, when the state would read Loading once more.
  co_await Until([this, load] { return load_ != load || nowState != State::Loading; });
}

void KinefoImage::Arrive(int load, Found found) {
  // The view was hidden, or started another load, meanwhile.
  if (load != load_ || nowState != State::Loading) return;
  // Moved out first: the callback may start another load, which fills `pending_` anew while the
  // old callback is still running from this local copy.
  const Pending pending = std::exchange(pending_, {});
  if (!found.gif) {
    Log::Error("{}", found.failure);
    if (!found.keepsFrames) Clear();
    nowState = State::None;
    return;
  }
  // `decoded` is set only when GIF bytes were decoded, so frames that come from the frame cache
  // are not logged here.
  if (m_outputDebugLog && found.decoded) Log::Info("GIF decoded: {} frames", found.gif->frames.size());
  // A load from an address keeps what the view held until its frames have come.
  Clear();
  auto animation = std::make_shared<FrameShelf::Animation>();
  animation->hasSize = found.hasSize;
  animation->width = found.gif->width;
  animation->height = found.gif->height;
  animation->loopCount = found.gif->loopCount;
  for (Gif::Frame& frame : found.gif->frames) {
    Ref<Texture> texture = Texture::FromPicture(std::move(frame.picture));
    texture->smooth = m_filterMode != FilterMode::Point;
    texture->repeat = m_wrapMode == WrapMode::Repeat;
    animation->frames.push_back({std::move(texture), frame.seconds});
  }
  // Put on the shelf before Take, so the frames stay there for other views even when this one
  // cannot take them.
  if (pending.shelfKey) shelf_->Keep(*pending.shelfKey, animation);
  if (Take(std::move(animation), pending.shelfKey.has_value())) Finish(pending.autoPlay, pending.result);
}

// Needs the aspect keeper: a template without one cannot complete a load.
bool KinefoImage::Take(std::shared_ptr<const FrameShelf::Animation> animation, bool shared) {
  try {
    AspectFitter& aspect = *m_imgAspectCtrl;
    // Set before any frame enters the list: if a later step throws, Clear looks at it to decide
    // whether to release the textures, and those on the shelf must not be.
    if (shared) shelved_ = animation;
    for (const FrameShelf::Frame& frame : animation->frames)
      m_gifTextureList.push_back({frame.texture, frame.seconds});
    // Without a known size, width, height and loop count keep their earlier values; while the size
    // is still 0 by 0, the ratio below is left alone.
    if (animation->hasSize) {
      width = animation->width;
      height = animation->height;
      loopCount = animation->loopCount;
    }
    nowState = State::Ready;
    // A GIF of 320 by 240 gives about 1.33. The test also keeps a height of zero out of the
    // division.
    if (width >= 1 && height >= 1) aspect.ratio = static_cast<float>(width) / static_cast<float>(height);
    // Undoes the turn that Update gave the object while loading.
    if (m_rotateOnLoading) Owner().SetLocalRotation(Vec3(0));
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    Clear();
    return false;
  }
}

// Without `autoPlay` the callback is not called either, and the view rests in Ready until Play.
// With it, the callback runs before playback, and if it clears the view or starts another load,
// Play finds the state changed and only warns.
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
  // Show has set the index to 0, so this is the moment at which the first frame gives way to the
  // second.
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
  // The deadline is not moved by a pause: after one that outlasts the frame's delay, the next
  // Update advances at once.
  nowState = State::Playing;
}

void KinefoImage::Stop() {
  if (nowState != State::Playing && nowState != State::Pause) {
    Log::Warning("State is not Playing and Pause.");
    return;
  }
  // The image keeps the frame it shows, and a later Play begins again from frame 0.
  nowState = State::Ready;
}

// Called during a load, it drops that load too: Arrive finds the state no longer Loading, or a
// newer number, and returns.
void KinefoImage::Clear() {
  if (m_rawImage) m_rawImage->texture = nullptr;
  // Frames on the shelf may be another view's too; the last to let go of them frees them.
  if (!shelved_) {
    for (GifTexture& frame : m_gifTextureList) frame.m_texture2d->Release();
  }
  shelved_ = nullptr;
  m_gifTextureList.clear();
  nowState = State::None;
}

void KinefoImage::Update() {
  if (nowState == State::Loading && m_rotateOnLoading) {
    const Vec3 turn = Owner().LocalRotation();
    // Scaled by the frame time, so the speed does not depend on the frame rate: half a second adds
    // 15.
    Owner().SetLocalRotation(Vec3(turn.x, turn.y, turn.z + kLoadingTurnPerSecond * Time::Delta()));
  }
  if (nowState != State::Playing || !m_rawImage || m_gifTextureList.empty()) return;
  if (Time::Now() < m_delayTime) return;
  if (++m_gifTextureIndex >= static_cast<int>(m_gifTextureList.size())) {
    m_gifTextureIndex = 0;
    // Counts finished passes. With `loopCount` 2, the first wrap makes the count 1 and shows frame
    // 0 again; the second makes it 2 and stops with the last frame still on the image. With 0 the
    // count is not touched and playback goes on.
    if (loopCount > 0 && ++m_nowLoopCount >= loopCount) {
      Stop();
      return;
    }
  }
  Show(m_gifTextureIndex);
  // Counted from now, not from the old deadline, so a slow update delays the frames that follow
  // instead of skipping them. An Update advances by one frame at most.
  m_delayTime = Time::Now() + m_gifTextureList[m_gifTextureIndex].m_delaySec;
}

// Callers have checked that the raw image is there and that `frame` lies within the list.
void KinefoImage::Show(int frame) {
  m_gifTextureIndex = frame;
  m_rawImage->texture = m_gifTextureList[frame].m_texture2d;
}
