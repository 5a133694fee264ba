#pragma once

#include "engine/render/Drawable.h"
#include "services/Engine.h"

// A developer's overlay that sets the frame rate and shows the one reached.
class ShowFPS : public Drawable {
 public:
  static void Describe(Schema<ShowFPS>& schema);

  float fpsMeasuringDelta = 2;
  int TargetFrame = 30;

 private:
  void Start() override { Time::SetTargetFrameRate(TargetFrame); }
  void Update() override;
  void Draw(DrawList& list) override;
  bool IsDrawnBy(const Camera* camera) const override { return camera == nullptr; }

  float timePassed = 0;
  int m_FrameCount = 0;
  float m_FPS = 0;
};
