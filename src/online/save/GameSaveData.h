#pragma once

// What a cloud save is asked to carry beyond the saved preferences: nothing so far.
struct GameSaveData {};
