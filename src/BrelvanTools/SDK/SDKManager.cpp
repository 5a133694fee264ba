/*
 * Sets up the SDK root once and releases its singletons when the application quits. Awake claims
 * the instance, starts Loom and then adds the components to the root object, which lasts across
 * scenes.
 */
#include "BrelvanTools/SDK/SDKManager.h"

#include "BrelvanTools/SDK/AdController.h"
#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "BrelvanTools/SDK/varno/VarnoAdManager.h"
#include "BrelvanTools/analytics/OurGameAnalysis.h"
#include "BrelvanTools/promo/PromoManager.h"
#include "services/Loom.h"

namespace BrelvanTools {

void SDKManager::InitSingletons() {
  OurGameAnalysis::Init("ZUB5", false);
  // AdController may come before the networks, because it looks them up at each request and copes
  // with a missing one.
  AddSingleton<AdController>();
  AddSingleton<AdmobManager>();
  AddSingleton<VarnoAdManager>();
  AddSingleton<PromoManager>();
}

void SDKManager::InitAdmobManager() { AddSingleton<AdmobManager>(); }

void SDKManager::ClearCanvas() {
  const engine::Object* canvas = engine::Object::FindActive("Canvas");
  if (!canvas) return;
  // Iterates over a copy, since destroying a child may change the list it comes from.
  for (engine::Object* child : std::vector(canvas->Children().begin(), canvas->Children().end()))
    child->Destroy();
}

void SDKManager::Awake() {
  // A second root, as from a reloaded scene, removes itself before it sets anything up.
  if (_instance) return Owner().Destroy();
  _rootObj = &Owner();
  Owner().KeepAcrossScenes();
  _instance = this;
  // The ad SDKs answer through it, from their own threads, so it must be there first.
  Loom::Initialize();
  InitSingletons();
}

void SDKManager::OnApplicationQuit() {
  // A duplicate root must not release what the first one holds.
  if (_instance.Get() != this) return;
  for (auto entry = _singletonReleaseList.rbegin(); entry != _singletonReleaseList.rend(); ++entry)
    (*entry)();
}

}  // namespace BrelvanTools
