#pragma once

namespace engine {
class Registry;
}

// Makes this floor's components known to templates.
void RegisterFoundationComponents(engine::Registry& registry);
