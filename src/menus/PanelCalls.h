#pragma once

#include <string>

#include "foundation/audio/MusicName.h"
#include "services/Engine.h"

// What many panels ask of the rest of the game. Without the service behind it, a call does nothing.

void PlayInterfaceSound(std::string_view name);

// Calls `reward` on the main thread once the video has been watched, unless `owner` is gone by then.
void RequestRewardedVideo(Component& owner, const std::string& label, const std::string& secondLabel,
                          Action reward);

// An event without a label, and one with a label and a value.
void SendAnalytics(const std::string& eventName);
void SendAnalytics(const std::string& eventName, const std::string& label,
                   const std::string& value = "default");

// The game's own page in the store app.
void OpenStorePage();
