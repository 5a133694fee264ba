#pragma once

namespace engine {
class Registry;
}

namespace app {

// Lets templates name the component classes of every floor.
void RegisterComponents(engine::Registry& registry);

}  // namespace app
