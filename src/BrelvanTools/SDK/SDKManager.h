#pragma once

#include <vector>

#include "BrelvanTools/SDK/Singleton.h"
#include "engine/core/Action.h"
#include "engine/scene/Object.h"

namespace BrelvanTools {

// The root of the maker's SDK: the component of one root object of the entry scene, which survives every
// scene load. When it wakes it starts analytics and adds the SDK's long-lived components to its object, each
// once and initialised at once; when the application quits it runs their release steps, last added first. A
// later copy of the root removes itself.
class SDKManager : public engine::Component {
 public:
  // The root that won; null before it wakes.
  static SDKManager* Instance() { return _instance.Get(); }

  // Analytics, then the ad facade, the two ad networks' managers and the promotion manager. Called once, when
  // the root wakes.
  static void InitSingletons();
  // Adds T to the root unless it has one: publishes it as Singleton<T>'s instance unless one is published,
  // initialises it and notes its release step. Answers the root's T.
  template <class T>
  static T& AddSingleton();
  // The root's T, added first when it has none. No flow of the game calls it.
  template <class T>
  static T& GetSingleton() {
    return AddSingleton<T>();
  }
  // No flow of the game calls these two.
  static void InitAdmobManager();
  // Destroys every child of the scene object named "Canvas".
  static void ClearCanvas();

  // The carrier of every added component.
  static inline engine::Handle<engine::Object> _rootObj;

 private:
  void Awake() override;
  void OnApplicationQuit() override;

  static inline engine::Handle<SDKManager> _instance;
  // One entry for each added component, in the order of adding.
  static inline std::vector<engine::Action> _singletonReleaseList;
};

template <class T>
T& SDKManager::AddSingleton() {
  if (T* found = _rootObj->Find<T>()) return *found;
  T& added = _rootObj->Add<T>();
  Singleton<T>::SetInstance(added);
  added.Init();
  _singletonReleaseList.push_back([component = engine::Handle<T>(added)] {
    if (component) component->Release();
  });
  return added;
}

}  // namespace BrelvanTools
