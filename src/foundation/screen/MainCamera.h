#pragma once

#include "engine/render/Camera.h"
#include "services/Engine.h"

// Keeps its camera for the whole run, and fades what that shows in from black.
class MainCamera : public Component, public AfterCamera {
 public:
  static void Describe(Schema<MainCamera>& schema);

  void ShaderBlack() { StartRoutine(FadeIn()); }

  static inline Handle<MainCamera> _instance;
  float fadeTime = 1;
  Color fadeColor{0.01f, 0.01f, 0.01f, 1};

 private:
  void Awake() override;
  void OnPostRender(DrawList& list) override;

  Routine FadeIn();

  Ref<Material> fadeMaterial;
  bool isFading = false;
};
