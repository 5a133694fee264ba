#pragma once

#include "services/Engine.h"

// The skins that the player chose, put on a stage. An id outside its list counts as none, and so does a skin
// whose bundle is missing or damaged.
void DressPlayer(Object& player, int skin);
void DressCompanion(Object& companion, int skin);
// Beside the player.
void AddPet(const Object& player, int skin);

// For a stage that brings no player of its own.
void DressPlayerByDefault(Object& player);
