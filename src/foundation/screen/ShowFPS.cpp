/*
 * Counts frames and adds up their time until more than fpsMeasuringDelta has passed, then stores
 * the average for Draw; until the first such window closes, the label shows zero.
 */
#include "foundation/screen/ShowFPS.h"

#include "engine/core/Text.h"
#include "engine/render/text/WorldLabel.h"
#include "engine/scene/Schema.h"

namespace {

constexpr Color kOrange{1, 0.5f, 0, 1};

}  // namespace

void ShowFPS::Describe(Schema<ShowFPS>& schema) {
  schema.Field("fpsMeasuringDelta", &ShowFPS::fpsMeasuringDelta);
  schema.Field("TargetFrame", &ShowFPS::TargetFrame);
}

void ShowFPS::Update() {
  ++m_FrameCount;
  timePassed += Time::Delta();
  if (timePassed <= fpsMeasuringDelta) return;
  // Divides by the time that really passed, not by the nominal window: 61 frames in 2.03 seconds
  // give about 30.
  m_FPS = m_FrameCount / timePassed;
  timePassed = 0;
  m_FrameCount = 0;
}

void ShowFPS::Draw(DrawList& list) {
  DrawImmediateLabel(list, "FPS: " + NumberText(m_FPS), {{50, 20}, {350, 320}}, 40, kOrange);
}
