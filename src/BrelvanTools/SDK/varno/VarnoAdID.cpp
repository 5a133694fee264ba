/*
 * Reads the two game ids from the platform settings at each call, keeping no copy here.
 */
#include "BrelvanTools/SDK/varno/VarnoAdID.h"

#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace BrelvanTools {

std::string VarnoAdID::AndroidGameId() { return engine::Service<platform::Settings>().secondAdGameId; }
std::string VarnoAdID::IOSGameId() { return engine::Service<platform::Settings>().secondAdGameIdIos; }

}  // namespace BrelvanTools
