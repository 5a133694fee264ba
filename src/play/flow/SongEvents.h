#pragma once

#include "foundation/events/EventManager.h"
#include "foundation/records/SongData.h"

// The buses of the game scene, by what they carry.
using SceneBus = EventManager<GameSceneEvent>;
using FloatBus = EventManager<GameSceneEvent, float>;
using LaneBus = EventManager<GameSceneEvent, int>;
using VideoBus = EventManager<GameSceneEvent, Ref<VideoClip>>;
using SongBus = EventManager<MainSceneEvent, SongData>;
