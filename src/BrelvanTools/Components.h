#pragma once

namespace engine {
class Registry;
}

// Makes this floor's components known to templates.
void RegisterBrelvanToolsComponents(engine::Registry& registry);
