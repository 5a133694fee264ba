/*
 * Covers the stage while a song gets ready: LoginNote shows the cover at full opacity, and
 * SoundStart fades it out, then deactivates it. Both handlers do nothing when ReadyCanvas gives
 * null.
 */
#include "play/stage/StoryData.h"

#include "engine/media/video/VideoClip.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "play/flow/SongEvents.h"

void StoryData::Describe(Schema<StoryData>& schema) {
  schema.Field("videoClips", &StoryData::videoClips);
  schema.Field("MidvideoClips", &StoryData::MidvideoClips);
  schema.Field("sprites", &StoryData::sprites);
  schema.Field("changenote", &StoryData::changenote);
  schema.Field("ShowReadyCanvas", &StoryData::ShowReadyCanvas);
}

void StoryData::Awake() {
  SceneBus::AddListener(GameSceneEvent::LoginNote, this, [this] {
    if (Object* cover = ReadyCanvas()) {
      cover->SetActive(true);
      // An earlier fade leaves the alpha at 0, so activating the cover alone would not show it
      // again.
      cover->Get<CanvasGroup>().SetAlpha(1);
    }
  });
  SceneBus::AddListener(GameSceneEvent::SoundStart, this, [this] {
    if (Object* cover = ReadyCanvas()) {
      tween::Fade(cover->Get<CanvasGroup>(), 0, 3).Then([cover] { cover->SetActive(false); });
    }
  });
}
