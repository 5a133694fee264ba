#pragma once

#include "platform/ads/MobileAds.h"

namespace BrelvanTools {

// The first ad network's SDK, or null, with a log line, where this device has none. Main thread.
platform::MobileAds* FindMobileAds();

// The consent SDK's answer whether ads may be requested; false where there is no consent SDK. Main thread.
bool CanRequestAds();

}  // namespace BrelvanTools
