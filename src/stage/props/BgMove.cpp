/*
 * Scrolls a material's texture and sends a prop on one random flight after another. The start
 * event does not launch a flight itself: it sets the flag `t`, which `Update` consumes by calling
 * `Fly`. `Fly` chooses a flight by `Songid`, and the end of that flight sets `t` again, which
 * closes the loop. A song without a case in `Fly` starts no flight, so its loop ends there.
 */
#include "stage/props/BgMove.h"

#include <utility>

#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/EventManager.h"

namespace {

Vec3 Somewhere(Vec2 from, Vec2 to) {
  return {Random::Between(from.x, to.x), Random::Between(from.y, to.y), 0};
}

// The starting size is set at once, and the change to the final size takes 3 seconds however long
// the flight lasts.
void Shrink(Object& object, float from, float to) {
  object.SetLocalScale(Vec3(from));
  tween::Scale(object, Vec3(to, to, 1), 3);
}

}  // namespace

void BgMove::Describe(Schema<BgMove>& schema) {
  schema.Field("material", &BgMove::material);
  schema.Field("speed", &BgMove::speed);
  schema.Field("obj", &BgMove::obj);
  schema.Field("Songid", &BgMove::Songid);
}

void BgMove::Awake() {
  using Bus = EventManager<GameSceneEvent, float>;
  Bus::AddListener(GameSceneEvent::SceneUIMaskStart, this, Again());
  Bus::AddListener(GameSceneEvent::SceneUIMaskCloss, this, [this] { Close(); });
}

void BgMove::Update() {
  // Song 1196 scrolls only, as `Fly` has no case for it, while 0 may both scroll and fly. The step
  // is scaled by frame time, so `speed` is in texture offsets a second.
  if (material && (Songid == 0 || Songid == 1196)) material->textureOffset.x += Time::Delta() * speed;
  // The flag is cleared before the flight starts, so that a request made from then on is kept for
  // a later frame.
  if (std::exchange(t, false)) Fly();
}

void BgMove::Close() {
  if (obj) tween::Kill(*obj);
  Owner().SetLocalPosition({0, -20, 0});
}

void BgMove::Fly() {
  switch (Songid) {
    case 0: return FlyObj();
    case 1174:
      // A prop with an `Image` flies in anchored interface coordinates. Without one it flies as a
      // sprite, and only then is there a drawing order to shuffle.
      if (auto* image = Owner().Find<Image>()) return FlyImage(*image);
      ShuffleOrder();
      return FlyFor5To10Seconds(Somewhere({-9, 15}, {2, 20}), Somewhere({-9, -16}, {2, -13}));
    case 1178:
      return FlyFor5To10Seconds(Somewhere({-3.7f, 4.5f}, {3.7f, 6}), Somewhere({-3.7f, -16}, {3.7f, -10}));
    case 1220:
      ShuffleOrder();
      return FlyFor5To10Seconds(Somewhere({-4, -5}, {3, -2}), Somewhere({-3, 2.8f}, {3, 3}));
    case 1231: return FallSmall();
  }
}

void BgMove::FlyObj() {
  if (!obj) return;
  Owner().SetLocalPosition(Somewhere({-4, -10}, {5, -10}));
  // With `BySpeed` the random 3 to 6 is a speed and not a duration, so a longer way takes more
  // time.
  tween::MoveLocal(*obj, Somewhere({-4, 7}, {5, 7}), Random::Between(3, 6)).BySpeed().Then(Again());
  Shrink(*obj, Random::Between(1, 3), Random::Between(0.2f, 1));
}

void BgMove::FlyImage(Image& image) {
  auto& rect = Owner().Get<RectTransform>();
  rect.SetAnchoredPosition(Vec2(Random::Whole(-450, 450), Random::Whole(-700, -500)));
  const Vec2 end(Random::Whole(-450, 450), Random::Whole(-100, 100));
  tween::Slide(rect, end, Random::Between(10, 40)).BySpeed().Then(Again());
  Shrink(Owner(), Random::Between(3, 8), Random::Between(1, 2));
  tween::Fade(image, 0.5f, 1).Eased(Ease::Linear).Loops(kForever, Loop::BackAndForth);
}

// Here the time is fixed and the speed follows from the distance: 30 units in 6 seconds go at 5
// units a second.
void BgMove::FlyFor5To10Seconds(Vec3 start, Vec3 end) {
  Owner().SetLocalPosition(start);
  tween::MoveLocal(Owner(), end, Random::Between(5, 10)).Then(Again());
}

void BgMove::FallSmall() {
  Owner().SetLocalPosition(Somewhere({-7, 10}, {3, 15}));
  Owner().SetLocalScale(Vec3(Random::Between(0.3f, 0.7f)));
  tween::MoveLocal(Owner(), Somewhere({-7, -13}, {3, -10}), Random::Between(10, 20)).BySpeed().Then(Again());
}

void BgMove::ShuffleOrder() { Owner().Get<SpriteRenderer>().sortingOrder = Random::Whole(0, 4); }

// Tweens and the event bus may call this after the component has gone, so it holds a handle and
// checks it. It only sets the flag, which leaves the next flight to `Update`.
Action BgMove::Again() {
  return [self = Handle<BgMove>(this)] {
    if (self) self->t = true;
  };
}
