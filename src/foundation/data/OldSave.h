#pragma once

#include "engine/io/Json.h"
#include "foundation/records/SaveData.h"

// Reads the JSON of the save file that versions before the preference store kept. Throws when it is
// malformed.
SaveData ReadOldSave(const engine::Json& json);
