/*
 * Spaces the receptors evenly over the camera's width in Start, then follows the song's events:
 * ToGame picks their sprites, HudFade fades them with their bases, and SoundStart fits the hit
 * zone to the speed that InitGame has set by then.
 */
#include "play/lanes/TouchEffect.h"

#include "engine/motion/Tween.h"
#include "engine/motion/triggers/BoxTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "foundation/records/GameConfig.h"
#include "foundation/screen/CameraSetting.h"
#include "play/flow/SongEvents.h"
#include "play/lanes/LaneSkins.h"

namespace {

// The note speed that the scene's hit zone is sized for.
constexpr float kZoneSpeed = 6;

}  // namespace

void TouchEffect::Describe(Schema<TouchEffect>& schema) {
  schema.Field("Note", &TouchEffect::Note);
  schema.Field("NoteImg", &TouchEffect::NoteImg);
}

void TouchEffect::Awake() {
  SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) { Skin(song); });
  FloatBus::AddListener(GameSceneEvent::HudFade, this, [this](float alpha) {
    for (const Handle<SpriteRenderer>& receptor : Note) {
      tween::Fade(*receptor, alpha, 0.7f);
      tween::Fade(receptor->Owner().Child("base").Get<SpriteRenderer>(), alpha, 0.7f);
    }
  });
  // At speed 12 the zone becomes twice as tall, so faster notes stay in it as long. The size is
  // multiplied in place, so a second SoundStart in one scene would stretch it again.
  SceneBus::AddListener(GameSceneEvent::SoundStart, this,
                        [this] { Owner().Get<BoxTrigger>().size.y *= GameConfig::ConfigSpeed / kZoneSpeed; });
}

void TouchEffect::Start() {
  const float mult = CameraSetting::CameraMult;
  const float NoteSize = Owner().Child("Note_Left/base").Get<SpriteRenderer>().GetSprite()->size.y / 100;
  // Four receptors leave five equal gaps, counting the edges. A width of 10 and a size of 1 give
  // gaps of 1.2 and centres at -3.3, -1.1, 1.1 and 3.3.
  const float NoteWidth = (CameraSetting::CameraWidth - kLanes * NoteSize) / (kLanes + 1);
  NoteSizemult = NoteSize / NoteWidth;

  const float y = Note[0]->Owner().Position().y;
  for (int lane = 0; lane < kLanes; ++lane) {
    Note[lane]->Owner().SetPosition({(static_cast<float>(lane) - 1.5f) * (NoteWidth + NoteSize), y, 0});
    Note[lane]->Owner().SetLocalScale({1.1f * mult, 1.1f * mult, 0});
  }
}

void TouchEffect::Skin(const SongData& song) {
  for (int lane = 0; lane < kLanes; ++lane) {
    if (song.SongScene == kOwnReceptorStage) {
      Note[lane]->SetSprite(NoteImg[lane]);
      Note[lane]->Owner().Child("base").SetActive(false);
    }
    // Comes second, so pixel art would win over the stage's sprites. Songs that match neither keep
    // the sprites set in the scene.
    if (kPixelSongs.Has(song)) Note[lane]->SetSprite(NoteImg[kLanes + lane]);
  }
}
