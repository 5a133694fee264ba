#pragma once

#include <string>

#include "foundation/audio/MusicName.h"
#include "services/Engine.h"

// What many panels ask of the rest of the game. Without the service behind it, a call does nothing.

void PlayInterfaceSound(std::string_view name);

// Calls `reward` on the main thread once the video has been watched, unless `owner` is gone by then.
void RequestRewardedVideo(Component& owner, const std::string& label, const std::string& secondLabel,
                          Action reward);

void SendAnalytics(const std::string& eventName, const std::string& label,
                   const std::string& value = "default");

void OpenStorePage();
