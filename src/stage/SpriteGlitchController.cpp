/*
 * Copies the component's fields into the property block of one sprite renderer. Awake finds the
 * renderer, and Apply writes all nine numbers under ids looked up once by shader property name.
 * Enabling the component and SetGlitchOn both call Apply, but writing to a field doesn't, so code
 * that changes one directly has to call Apply afterwards.
 */
#include "stage/SpriteGlitchController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

namespace {

const int ID_GlitchOn = PropertyBlock::IdOf("_GlitchOn");
const int ID_NoiseIntensity = PropertyBlock::IdOf("_NoiseIntensity");
const int ID_ScanlineIntensity = PropertyBlock::IdOf("_ScanlineIntensity");
const int ID_DistortStrength = PropertyBlock::IdOf("_DistortStrength");
const int ID_VerticalDistort = PropertyBlock::IdOf("_VerticalDistort");
const int ID_Speed = PropertyBlock::IdOf("_Speed");
const int ID_Seed = PropertyBlock::IdOf("_Seed");
const int ID_BlockRows = PropertyBlock::IdOf("_BlockRows");
const int ID_ChannelOffset = PropertyBlock::IdOf("_ChannelOffset");

}  // namespace

// The schema goes by the quoted names, so a member can be renamed freely as long as its string
// stays the same.
void SpriteGlitchController::Describe(Schema<SpriteGlitchController>& schema) {
  schema.Field("spriteRenderer", &SpriteGlitchController::spriteRenderer);
  schema.Field("glitchOn", &SpriteGlitchController::glitchOn);
  schema.Field("noiseIntensity", &SpriteGlitchController::noiseIntensity);
  schema.Field("scanlineIntensity", &SpriteGlitchController::scanlineIntensity);
  schema.Field("horizontalDistort", &SpriteGlitchController::horizontalDistort);
  schema.Field("verticalDistort", &SpriteGlitchController::verticalDistort);
  schema.Field("speed", &SpriteGlitchController::speed);
  schema.Field("seed", &SpriteGlitchController::seed);
  schema.Field("blockRows", &SpriteGlitchController::blockRows);
  schema.Field("channelOffset", &SpriteGlitchController::channelOffset);
}

void SpriteGlitchController::Awake() {
  // A renderer set through the schema wins over the object's own. If neither exists the handle
  // stays empty, which Apply allows for.
  if (!spriteRenderer) spriteRenderer = Owner().Find<SpriteRenderer>();
}

void SpriteGlitchController::SetGlitchOn(bool on) {
  glitchOn = on;
  Apply();
}

void SpriteGlitchController::Apply() const {
  if (!spriteRenderer) return;
  PropertyBlock& mpb = spriteRenderer->properties;
  mpb.Set(ID_GlitchOn, glitchOn ? 1 : 0);
  mpb.Set(ID_NoiseIntensity, noiseIntensity);
  mpb.Set(ID_ScanlineIntensity, scanlineIntensity);
  // The names differ here: the shader's plain distort strength is the horizontal one.
  mpb.Set(ID_DistortStrength, horizontalDistort);
  mpb.Set(ID_VerticalDistort, verticalDistort);
  mpb.Set(ID_Speed, speed);
  mpb.Set(ID_Seed, seed);
  mpb.Set(ID_BlockRows, blockRows);
  mpb.Set(ID_ChannelOffset, channelOffset);
}
