/*
 * Gives the press and release events by lane index, both in the order left, down, up, right, so
 * lane 2 is up.
 */
#pragma once

#include <array>

#include "foundation/events/Events.h"

// By lane.
inline constexpr std::array kLanePressed{
    GameSceneEvent::Short_Note_Left_Btn, GameSceneEvent::Short_Note_Down_Btn,
    GameSceneEvent::Short_Note_Up_Btn, GameSceneEvent::Short_Note_Right_Btn};
inline constexpr std::array kLaneReleased{
    GameSceneEvent::Short_Note_Left_Btn_Up, GameSceneEvent::Short_Note_Down_Btn_Up,
    GameSceneEvent::Short_Note_Up_Btn_Up, GameSceneEvent::Short_Note_Right_Btn_Up};
