#pragma once

#include "services/Engine.h"

// Sets the glitch shader's numbers for one sprite, leaving the shared material alone. They show only while
// the sprite has that material.
class SpriteGlitchController : public Component {
 public:
  static void Describe(Schema<SpriteGlitchController>& schema);

  void SetGlitchOn(bool on);
  // Hands every field to the renderer, if there is one.
  void Apply() const;

  Handle<SpriteRenderer> spriteRenderer;  // Without one, that of its own object.
  bool glitchOn = true;
  float noiseIntensity = 0.25f;
  float scanlineIntensity = 0.2f;
  float horizontalDistort = 0.02f;
  float verticalDistort = 0.02f;
  float speed = 1;
  float seed = 0;
  float blockRows = 30;
  float channelOffset = 0.01f;

 private:
  void Awake() override;
  void OnEnable() override { Apply(); }
};
