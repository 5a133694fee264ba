#pragma once

namespace engine {

class Registry;

// Makes the engine's own components known to templates.
void RegisterComponents(Registry& registry);

}  // namespace engine
