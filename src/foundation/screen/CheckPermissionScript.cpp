/*
 * Checks once at the start; a permission that is not held leaves no line in the log.
 */
#include "foundation/screen/CheckPermissionScript.h"

#include "platform/AndroidBridge.h"

void CheckPermissionScript::Start() {
  if (Service<platform::AndroidBridge>().HasPermission("android.permission.RECORD_AUDIO")) {
    Log::Info("Microphone permission has been granted.");
  }
}
