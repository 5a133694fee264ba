/*
 * Stores the object's sprite, pose and colour on every fifth update, and on each update shows the
 * stored snapshots on copies that Awake has made. Snapshot i is drawn by copy i, so the history
 * must never grow longer than the list of copies; Record sees to that by dropping the oldest.
 */
#include "play/display/AfterimageEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

namespace {

constexpr int kStageLayer = 4;
constexpr int kFramesPerSnapshot = 5;

}  // namespace

void AfterimageEffect::Describe(Schema<AfterimageEffect>& schema) {
  schema.Field("afterimageCount", &AfterimageEffect::afterimageCount);
  schema.Field("alphaDecay", &AfterimageEffect::alphaDecay);
  schema.Field("scaleDecay", &AfterimageEffect::scaleDecay);
}

void AfterimageEffect::Awake() {
  const SpriteRenderer& original = Owner().Get<SpriteRenderer>();
  for (int i = 0; i < afterimageCount; ++i) {
    // The copies are siblings of the object, not its children, so they do not move along with it.
    Object& copy = Object::Create("Afterimage(Clone)", Owner().Parent());
    copy.SetLayer(kStageLayer);
    SpriteRenderer& renderer = copy.Add<SpriteRenderer>();
    renderer.sortingLayer = original.sortingLayer;
    // One order lower in the same layer puts the copies behind the original.
    renderer.sortingOrder = original.sortingOrder - 1;
    afterimageInstances.emplace_back(renderer);
  }
}

void AfterimageEffect::Record() {
  const SpriteRenderer& original = Owner().Get<SpriteRenderer>();
  afterimageHistory.push_back(
      {original.GetSprite(), Owner().Position(), Owner().Rotation(), Owner().Scale(), original.GetColor()});
  // With a count of 0 there are no copies, and each new snapshot is dropped again at once.
  if (afterimageHistory.size() > afterimageInstances.size())
    afterimageHistory.erase(afterimageHistory.begin());
}

void AfterimageEffect::Update() {
  if (++frameCounter % kFramesPerSnapshot == 0) Record();
  float scale = 1;
  float alpha = 1;
  for (std::size_t i = 0; i < afterimageHistory.size(); ++i) {
    const AfterimageData& snapshot = afterimageHistory[i];
    SpriteRenderer& copy = *afterimageInstances[i];
    // The factors build up along the list: with the defaults the first copy gets 0.95 of the scale
    // and half the alpha, the second 0.9025 and a quarter.
    scale *= scaleDecay;
    alpha *= alphaDecay;
    copy.SetSprite(snapshot.sprite);
    copy.SetColor(snapshot.color.WithAlpha(snapshot.color.a * alpha));
    copy.Owner().SetPosition(snapshot.position);
    copy.Owner().SetRotation(snapshot.rotation);
    copy.Owner().SetLocalScale(snapshot.scale * scale);
  }
}
