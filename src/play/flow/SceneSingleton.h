#pragma once

#include "services/Engine.h"

// Makes a waking component its class's instance; when a live one exists, its object is destroyed instead.
template <class T>
void BecomeInstance(Handle<T>& instance, T& component) {
  if (instance) return component.Owner().Destroy();
  instance = component;
}
