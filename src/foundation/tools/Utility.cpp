/*
 * Asks for the kind of device first, so the Android bridge is not even fetched on anything but a
 * phone.
 */
#include "foundation/tools/Utility.h"

#include "platform/AndroidBridge.h"
#include "platform/Device.h"
#include "services/Engine.h"

void Utility::Vibrate(int milliseconds) {
  if (Service<platform::Device>().IsPhone()) Service<platform::AndroidBridge>().Vibrate(milliseconds);
}
