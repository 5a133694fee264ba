#pragma once

#include "engine/motion/Tween.h"
#include "foundation/records/SongData.h"
#include "services/Engine.h"

// Moves the stage camera as the buses ask: towards whoever sings, and in the zooms and shakes of chart
// events.
class BGcameraMove : public Component {
 public:
  // The orthographic size that the scene wants.
  float ViewScale();
  void InitCamera() { View = kUsualView; }
  void SceneCameraNoMove() const;

  void CameraMovetoOther() { MoveToSide(false); }
  void CameraMovetoSelf() { MoveToSide(true); }
  void CameraMoveInit() { tween::MoveX(Owner(), 0, 1); }
  void CameraSpecialSceneNear() { SizeTo(9); }
  void CameraSpecialSceneFar() { SizeTo(13); }

  void CamerAdd(float TIME) { ZoomBy(-1, TIME); }
  void CamerExtra(float TIME) { ZoomBy(1, TIME); }
  void CamerAddnull(float TIME);
  void CamerAddnullcat(float TIME);
  void Beep() { Pulse(1, 0.1f); }
  void CamerReturn();
  void deep(float deep);
  void movex(float deep);
  void movetoin(float deep) { tween::MoveX(Owner(), deep, 0); }
  void thing1113();
  void MoveCameraRotate(float rotatez);
  void CameraShake();

  // Chart events change these: whether it follows the singing side, and how far to the right and the left.
  static inline bool IsLeftRightMove = true;
  static inline float belongselfX = 1;
  static inline int belongotherX = 1;

 private:
  static constexpr float kUsualView = 6.4f;

  void Awake() override;
  void FixedUpdate() override;

  void Reset(const SongData& song);
  void OnSide(bool player);
  void MoveToSide(bool player);
  void OnCameraThing(float fieldOfView);
  void StartShaking();
  bool IsPinned() const;

  Tween ZoomTo(float fieldOfView, float seconds);
  Tween ZoomBy(float degrees, float seconds);
  void Pulse(float degrees, float seconds);
  void SizeTo(float size);

  Camera* cam = nullptr;
  int songId_ = 0;
  std::string scene_;
  float View = kUsualView;
  Vec3 shakepos{0};
  bool IsShake = false;
  // The field of view and the position when the song started.
  float Opoint = 0;
  Vec3 Opos{0};
  float cameraddlenth = 1;  // Degrees of one zoom pulse.
  Tween CameraRotate;
};
