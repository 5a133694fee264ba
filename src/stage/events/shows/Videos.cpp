// Videos that a chart cues: over the whole screen, or on the stage.
#include "engine/media/video/VideoPlayer.h"
#include "foundation/records/SaveData.h"
#include "play/flow/SongEvents.h"
#include "play/stage/StoryData.h"
#include "stage/events/Show.h"

namespace {

void PlayStoryVideo(const Cue& cue, std::size_t clip) {
  // Free mode leaves before the clips are looked up, so a stage without them raises no error
  // there. In story mode a clip number past the end of the list throws.
  if (SaveData::Instance().IsFreeMode) return;
  const auto& clips = cue.Stage().Get<StoryData>().videoClips;
  if (clip >= clips.size()) throw Error("the stage has no story video {}", clip);
  VideoBus::PostNotification(GameSceneEvent::PlayVideo, &cue.Manager(), clips[clip]);
}

// Value 2 decides between start and end: "0" plays, and anything else blinks and hides both
// objects. Value 1 matters only for a start, where "0" takes the first clip and any other value
// the second.
void StartVideo(const Cue& cue) {
  if (cue.Value2() == "0") {
    // Without the clip, the screen stays as it was.
    const Ref<VideoClip>& clip = cue.StageClip(cue.Value1() == "0" ? 0 : 1);
    auto& player = cue.Child("VideoMask").Get<VideoPlayer>();
    player.SetClip(clip);
    cue.Child("VideoMask").Show();
    cue.Child("Quad").Show();
    cue.Child("Quad").SetMaterial("BG/VideoMaterial");
    return player.Play();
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
