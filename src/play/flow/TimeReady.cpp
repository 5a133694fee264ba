#include "play/flow/TimeReady.h"

#include "engine/host/Input.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/ui/UIManager.h"
#include "play/flow/ReviveState.h"
#include "play/flow/SongEvents.h"

void TimeReady::Describe(Schema<TimeReady>& schema) {
  schema.Field("Time3", &TimeReady::Time3);
  schema.Field("Time2", &TimeReady::Time2);
  schema.Field("Time1", &TimeReady::Time1);
}

void TimeReady::Awake() {
  ReadtImg = Owner().Get<Image>();
  SceneBus::AddListener(GameSceneEvent::LoginNote, this, [this] {
    GameConfig::LoginNote = true;
    ShowReady();
    Service<Input>().SetMultiTouch(true);
  });
}

void TimeReady::ShowReady() {
  for (int step = 4; step >= 1; --step) After(4 - step, [this, step] { ShowReady(step); });
}

void TimeReady::ShowReady(int step) {
  constexpr std::string_view kSounds[] = {MusicName::introGo, MusicName::intro1, MusicName::intro2,
                                          MusicName::intro3};
  AudioManager::Instance->PlaySound(kSounds[step - 1]);
  if (step == 4) ReadtImg->SetColor(kWhite);
  ReadtImg->SetSprite(step >= 3 ? Time3 : step == 2 ? Time2 : Time1);
  Owner().SetLocalScale(Vec3(0.6f));
  tween::Scale(Owner(), 1, 0.3f).Eased(Ease::OutBack);

  // The finale keeps its first notes hidden.
  if (step == 2 && GameManager::Song().Id() != 1098)
    FloatBus::PostNotification(GameSceneEvent::HudFadeNote, this, 1);
}

void TimeReady::Update() {
  if (GameConfig::LoginNote) times -= Time::Delta();
  if (times > Time::kTolerance || !ReadtImg->IsEnabled()) return;
  ReadtImg->SetEnabled(false);
  StartRoutine(StartTracks());
}

Routine TimeReady::StartTracks() {
  // A frame passes at time scale 0 too, and the tracks must not start under the pause dialog.
  co_await Until([] { return Time::Scale() > 0; });
  SceneBus::PostNotification(GameSceneEvent::SoundStart, this);
}

void TimeReady::OnApplicationPause(bool paused) {
  // Once the song is over the way out of it is under way, and a pause would freeze it.
  if (!paused && GameConfig::LoginNote && GameManager::IsPlay && !ReviveState::IsRevive) {
    UIManager::Instance().ShowPanel(UIType::PAUSE, false);
  }
}
