#pragma once

#include "engine/scene/Routine.h"

// The two requests to the configuration server. One that fails changes nothing, and is not repeated.

// Sets DataManager::downloadPath: at once to the setting, then to the server's answer.
engine::Routine FetchContentAddress();
engine::Routine FetchBannerPosition();
