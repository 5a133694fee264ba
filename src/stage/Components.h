#pragma once

namespace engine {
class Registry;
}

// Makes this floor's components known to templates.
void RegisterStageComponents(engine::Registry& registry);
