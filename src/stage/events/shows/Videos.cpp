// Videos that a chart cues: over the whole screen, or on the stage.
#include "foundation/records/SaveData.h"
#include "play/flow/SongEvents.h"
#include "play/stage/StoryData.h"
#include "stage/events/Show.h"

namespace {

void PlayStoryVideo(const Cue& cue, std::size_t clip) {
  if (SaveData::Instance().IsFreeMode) return;
  const auto& clips = cue.Stage().Get<StoryData>().videoClips;
  if (clip >= clips.size()) throw Error("the stage has no story video {}", clip);
  VideoBus::PostNotification(GameSceneEvent::PlayVideo, &cue.Manager(), clips[clip]);
}

void StartVideo(const Cue& cue) {
  if (const int clip = cue.Value1() == "0" ? 0 : 1; cue.Value2() == "0") {
    cue.StageClip(clip);  // Without it, the screen stays as it was.
    return cue.PlayStageVideo(clip);
  }
  cue.Mask().Flash(kBlack, 0.3f, 0.3f);
  cue.Child("VideoMask").Hide();
  cue.Child("Quad").Hide();
}

const Show kShow{
    {"Ejected Video", [](const Cue& cue) { PlayStoryVideo(cue, 0); }},
    {"Meltdown Video", [](const Cue& cue) { PlayStoryVideo(cue, 1); }},
    {"StartVideo", StartVideo},
};

}  // namespace
