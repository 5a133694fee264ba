#pragma once

#include "services/Engine.h"

// A new T on an object of its own, which survives scene loads.
template <class T>
T& CreateLasting(std::string objectName) {
  Object& object = Object::Create(std::move(objectName));
  object.KeepAcrossScenes();
  return object.Add<T>();
}
