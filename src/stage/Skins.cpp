/*
 * Gives the characters of a stage the animator controllers of the chosen skins. DressPlayer,
 * DressCompanion and AddPet get theirs from LoadSkin, where a null result means that the stage
 * stays as it was. AddPet copies the player's scale and place, so it has to follow DressPlayer for
 * the pet to match a large skin.
 */
#include "stage/Skins.h"

#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/data/DataManager.h"

namespace {

constexpr int kStageLayer = 4;
// The default look, and the skins from this one on, are drawn large and shown smaller.
constexpr int kFirstLargeSkin = 8;
constexpr Vec3 kLargeSkinScale{0.7f};

Ref<AnimatorController> LoadSkin(std::span<const char* const> bundles, int skin) {
  // The size is signed here, so the comparison with an int id holds for an empty list too.
  if (skin < 0 || skin >= std::ssize(bundles)) return nullptr;
  const std::string name = bundles[skin];
  try {
    const Ref<Bundle> bundle = DataManager::OpenBundle(name);
    // The controller is named after its bundle: bundle "x" has to hold "x_sprite".
    return bundle ? bundle->Find<AnimatorController>(name + "_sprite") : nullptr;
  } catch (const Error& error) {
    Log::Warning("the skin {} is left out: {}", name, error.what());
    return nullptr;
  }
}

}  // namespace

void DressPlayer(Object& player, int skin) {
  const Ref<AnimatorController> look = LoadSkin(DataManager::Skin_BF_List, skin);
  if (!look) return;
  player.Get<Animator>().SetController(look);
  // Skin 7 keeps the scale that the stage gave it, and skin 8 is the first to be shown at 0.7.
  if (skin >= kFirstLargeSkin) player.SetLocalScale(kLargeSkinScale);
}

void DressCompanion(Object& companion, int skin) {
  if (const auto look = LoadSkin(DataManager::Skin_GF_List, skin))
    companion.Get<Animator>().SetController(look);
}

void AddPet(const Object& player, int skin) {
  const Ref<AnimatorController> look = LoadSkin(DataManager::Skin_PET_List, skin);
  if (!look) return;
  Object& pet = Object::Create("pet", player.Parent());
  pet.SetLayer(kStageLayer);
  pet.SetLocalPosition(player.LocalPosition() + Vec3(1, 0, 0));
  pet.SetLocalScale(player.LocalScale());

  auto& picture = pet.Add<SpriteRenderer>();
  picture.sortingLayer = player.Get<SpriteRenderer>().sortingLayer;
  picture.sortingOrder = player.Get<SpriteRenderer>().sortingOrder + 1;
  auto& animator = pet.Add<Animator>();
  animator.SetController(look);
  animator.speed = 0.5f;
}

void DressPlayerByDefault(Object& player) {
  auto& animator = player.Get<Animator>();
  // A player with another controller is left alone. One that already has this controller goes on,
  // because it still needs the smaller scale.
  if (animator.Controller() && animator.Controller()->Name() != "bfCar_sprite") return;
  animator.SetController(
      Service<Resources>().Load<AnimatorController>("UIPanel/SkinPanel/skin/bf/bfCar/bfCar_sprite"));
  player.SetLocalScale(kLargeSkinScale);
}
