#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/media/Gif.h"
#include "services/Engine.h"

namespace engine {
class AspectFitter;
class Texture;
}  // namespace engine

// Plays a GIF animation on a raw image, in a loop at its own delays. Frames of an animation loaded from
// bytes are kept in the promotion folder under its cache name, so that it is decoded only once.
class KinefoImage : public Component {
 public:
  enum class State { None, Loading, Ready, Playing, Pause };
  enum class FilterMode { Point, Bilinear };
  enum class WrapMode { Clamp, Repeat };

  struct GifTexture {
    Ref<Texture> m_texture2d;
    float m_delaySec = 0;
  };

  static void Describe(Schema<KinefoImage>& schema);

  Routine SetGifFromByteCoroutine(std::string data, std::string name, bool autoPlay, Action result);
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
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override { Clear(); }

  // Drops what the view held and starts a load; false when one is under way.
  bool BeginLoad();
  // Decodes on another thread; an empty answer for bytes that are no GIF.
  Routine Decode(std::string data, std::shared_ptr<std::optional<Gif>> answer);
  // Decodes and takes the frames of a load that is still `load`, keeping them in the frame cache under
  // `cacheName` when there is one.
  Routine DecodeAndTake(std::string data, int load, std::optional<std::string> cacheName, bool autoPlay,
                        Action result);
  // False, after a log line and with the view cleared, when the frames cannot be taken.
  bool Take(Gif gif, bool withSize);
  void TakeFrames(Gif gif, bool withSize);
  void Finish(bool autoPlay, const Action& result);
  void Show(int frame);

  // Counts loads, so that one that a hidden view abandoned never finishes over a later one.
  int load_ = 0;
};
