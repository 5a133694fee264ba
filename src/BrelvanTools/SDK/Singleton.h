#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace BrelvanTools {

// The base of the SDK's long-lived components: one instance for each type, which the first component to
// claim it keeps. The SDK root adds them and calls `Init`, and calls `Release` when the application quits.
template <class T>
class Singleton : public engine::Component {
 public:
  // Null before the SDK root has added the component, or once it is gone.
  static T* GetInstance() { return _instance.Get(); }
  static void SetInstance(T& t) {
    if (!_instance) _instance = &t;
  }

  virtual void Init() {}
  virtual void Release() {}

 protected:
  static inline engine::Handle<T> _instance;
};

}  // namespace BrelvanTools
