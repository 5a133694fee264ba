/*
 * Spawns ten pieces per shower and gives each its own animation, delayed by its index so that they
 * leave one after another. Two of the showers share `PopUp` for the entrance and then append their
 * own flight, while the curvy one sets its path and fade at fixed times. The calls return at once,
 * and each piece destroys itself when its sequence ends, so the caller has nothing to clean up.
 */
#include "stage/props/CollectCoinsEff.h"

#include "engine/io/Resources.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"

namespace {

constexpr int kPieces = 10;

Object& Spawn(Object& parent, bool isCoin = true) {
  return Service<Resources>().Load<Template>(isCoin ? "Prefabs/coin" : "Prefabs/cash")->Instantiate(&parent);
}

// The added 0.1 shifts the spread upwards: x lies within 0.5 of the centre, and y between -0.3 and
// 0.5.
Vec3 Scatter() { return {Random::Between(-0.5f, 0.5f), Random::Between(-0.4f, 0.4f) + 0.1f, 0}; }

// Each piece pops up a little later than the one before, and waits as long again.
Sequence PopUp(Object& piece, int index, float scale, Tween rise) {
  // At scale 0 the piece stays invisible through its first wait. Piece 5 waits 0.1 seconds, pops
  // up in 0.2 and waits 0.1 again, so whatever the caller appends starts at 0.4.
  piece.SetLocalScale(Vec3(0));
  return Sequence(piece)
      .Wait(index * 0.02f)
      .Append(tween::Scale(piece, scale, 0.2f).Eased(Ease::OutBack))
      .Join(rise.Eased(Ease::OutBack))
      .Wait(index * 0.02f);
}

Tween Flip(Object& coin, int index, float seconds, int times) {
  return tween::ScaleX(coin, -1, seconds).Delay(index * 0.05f).Loops(times, Loop::BackAndForth);
}

void Bounce(Object& object) {
  // Coins arrive about 0.04 seconds apart, well within the 0.2 of a bounce. The running bounce is
  // therefore killed and the scale reset, so that each arrival starts cleanly from 0.8.
  tween::Kill(object);
  object.SetLocalScale(Vec3(0.8f));
  tween::Scale(object, 1, 0.2f).Eased(Ease::OutBack);
}

}  // namespace

void CollectCoinsEff::CollectCoin(Object& parent, Vec3 starPos, Vec3 endPos, Handle<Object> scaleObj) {
  for (int index = 0; index < kPieces; ++index) {
    Object& coin = Spawn(parent);
    const Vec3 start = starPos + Vec3(Random::Whole(-100, 100), Random::Whole(-40, 40) + 10, 0);
    coin.SetLocalPosition(start);
    const float climb = endPos.y - start.y;
    const Vec3 way[] = {
        {endPos.x - 10, climb * 0.6f, endPos.z}, {endPos.x - 10, climb * 0.9f, endPos.z}, endPos};
    PopUp(coin, index, 1.5f, tween::MoveLocalY(coin, start.y + 10, 0.2f))
        .Append(tween::PathLocal(coin, way, 0.4f, PathShape::CatmullRom).Eased(Ease::InSine))
        .Then([&coin, scaleObj] {
          coin.Destroy();
          if (scaleObj) Bounce(*scaleObj);
        });
  }
}

void CollectCoinsEff::CollectCoinWorldPos(Object& parent, Vec3 starPos, Vec3 endPos, bool isCoin) {
  for (int index = 0; index < kPieces; ++index) {
    Object& piece = Spawn(parent, isCoin);
    piece.SetPosition(starPos + Scatter());
    // Cash is never flipped. Three swings back and forth end on a scale of -1, so the coin
    // finishes mirrored.
    if (isCoin) Flip(piece, index, 0.35f, 3).Eased(Ease::Linear);
    AudioManager::Instance->PlaySound("spin_reward");
    // The rise is measured from the scattered position set above, so that has to come first.
    PopUp(piece, index, 1, tween::MoveY(piece, piece.Position().y + 0.1f, 0.2f))
        .Append(tween::Move(piece, endPos, 1).Eased(Ease::InCubic))
        .Then([&piece] { piece.Destroy(); });
  }
}

void CollectCoinsEff::CollectCoinCurvy(Object& parent, Vec3 starPos, Vec3 endPos, Vec3 controlPos) {
  for (int index = 0; index < kPieces; ++index) {
    Object& coin = Spawn(parent);
    // The same scatter shifts both the start and the control point, so the coins fly side by side
    // and come together only at `endPos`.
    const Vec3 scatter = Scatter();
    coin.SetPosition(starPos + scatter);
    Flip(coin, index, 0.25f, kForever);
    const Vec3 way[] = {controlPos + scatter, endPos};
    const float wait = index * 0.05f;
    // Inserted tweens start at set times and not after one another. For the last coin the path
    // runs from 0.45 to 1.45 seconds, and the fade takes up its final 0.2.
    Sequence(coin)
        .Insert(wait, tween::Path(coin, way, 1, PathShape::CatmullRom).Eased(Ease::InOutSine))
        .Insert(wait + 0.8f, tween::Fade(coin.Get<Image>(), 0, 0.2f))
        .Then([&coin] { coin.Destroy(); });
  }
}
