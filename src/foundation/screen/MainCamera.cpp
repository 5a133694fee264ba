/*
 * Fades by lowering the alpha of one material in a routine, while OnPostRender lays that material
 * over the picture for as long as isFading is set. The first instance to wake stays, and a later
 * one destroys its own object.
 */
#include "foundation/screen/MainCamera.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Schema.h"

void MainCamera::Describe(Schema<MainCamera>& schema) {
  schema.Field("fadeTime", &MainCamera::fadeTime);
  schema.Field("fadeColor", &MainCamera::fadeColor);
}

void MainCamera::Awake() {
  if (_instance) return Owner().Destroy();
  _instance = this;
  Owner().KeepAcrossScenes();
  fadeMaterial = Material::FromShader("Unlit/OVRScreenFade");
}

Routine MainCamera::FadeIn() {
  fadeMaterial->color = fadeColor;
  isFading = true;
  // A fadeTime of zero skips the loop, so the division below never meets it.
  for (float elapsed = 0; elapsed < fadeTime;) {
    co_await EndOfFrame();
    elapsed += Time::Delta();
    // With a fadeTime of 1, an elapsed 0.25 gives alpha 0.75; the cap keeps a long last frame from
    // taking it below 0.
    fadeMaterial->color = fadeColor.WithAlpha(1 - std::min(elapsed / fadeTime, 1.f));
  }
  isFading = false;
}

void MainCamera::OnPostRender(DrawList& list) {
  if (isFading) list.AddFullScreen(*fadeMaterial);
}
