#pragma once

namespace engine {
class Registry;
}

// Makes this floor's components known to templates.
void RegisterPlatformComponents(engine::Registry& registry);
