#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/promo/FrameShelf.h"
#include "services/Engine.h"

namespace engine {
class AspectFitter;
class Texture;
}  // namespace engine

// Plays a GIF animation on a raw image, in a loop at its own delays. Frames of an animation loaded from
// bytes are kept in the promotion folder under its cache name, so that it is decoded only once, and in
// memory while views live, so that it is read only once. Files are read, decoded and written on a worker,
// which hands the frames to the main thread's queue; meanwhile the view shows nothing.
class KinefoImage : public Component {
 public:
  enum class State { None, Loading, Ready, Playing, Pause };
  enum class FilterMode { Point, Bilinear };
  enum class WrapMode { Clamp, Repeat };

  struct GifTexture {
    Ref<Texture> m_texture2d;
    float m_delaySec = 0;
  };
  // What a worker found for a load.
  struct Found;

  static void Describe(Schema<KinefoImage>& schema);

  Routine SetGifFromByteCoroutine(std::string data, std::string name, bool autoPlay, Action result);
  // As SetGifFromByteCoroutine, with the bytes of a GIF file, which is read only when its frames are
  // neither in memory nor in the frame cache.
  Routine SetGifFromFileCoroutine(std::filesystem::path file, std::string name, bool autoPlay, Action result);
  void SetGif(std::string data, std::string name, bool autoPlay, Action result);
  Routine SetGifFromUrlCoroutine(std::string url, bool autoPlay, Action result);
  void SetGifFromUrl(std::string url, bool autoPlay, Action result);

  void Play();
  void Pause();
  void Resume();
  void Stop();
  void Clear();

  Handle<RawImage> m_rawImage;
  Handle<AspectFitter> m_imgAspectCtrl;
  FilterMode m_filterMode = FilterMode::Point;
  WrapMode m_wrapMode = WrapMode::Clamp;
  bool m_loadOnStart = false;
  std::string m_loadOnStartUrl;
  bool m_rotateOnLoading = false;
  bool m_outputDebugLog = false;
  std::vector<GifTexture> m_gifTextureList;
  double m_delayTime = 0;
  int m_gifTextureIndex = 0;
  int m_nowLoopCount = 0;
  std::string gifName;
  State nowState = State::None;
  int loopCount = 0;  // 0 plays without end.
  int width = 0;
  int height = 0;

 private:
  // What a load that is under way does once its frames have come.
  struct Pending {
    bool autoPlay = false;
    Action result;
    // Where the frames go on the shelf; none for a load from an address.
    std::optional<std::string> shelfKey;
  };

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override { Clear(); }

  // Drops what the view held and starts a load; false when one is under way.
  bool BeginLoad();
  // The frames of cache name `name`: from memory at once, else from the frame cache or decoded from the
  // bytes that `bytes` reads, on a worker.
  Routine LoadCached(std::string name, std::function<std::string()> bytes, bool autoPlay, Action result);
  // Runs `work` for the load under way on a worker, and hands what it found to Arrive on the main thread.
  void Fetch(std::function<Found()> work);
  // Ends when the load `load` has.
  Routine Arrival(int load);
  void Arrive(int load, Found found);
  // False, after a log line and with the view cleared, when the frames cannot be taken. Frames that are
  // `shared` are on the shelf.
  bool Take(std::shared_ptr<const FrameShelf::Animation> animation, bool shared);
  void Finish(bool autoPlay, const Action& result);
  void Show(int frame);

  // Counts loads, so that one that a hidden view abandoned never finishes over a later one.
  int load_ = 0;
  Pending pending_;
  std::shared_ptr<FrameShelf> shelf_ = FrameShelf::Shared();
  // The animation on the shelf that the frames held come from; null when they are the view's alone.
  std::shared_ptr<const FrameShelf::Animation> shelved_;
};
