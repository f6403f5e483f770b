#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The state machine, states, panels, cameras, installers and gameplay controller.
void RegisterFlowTypes(engine::TypeRegistry& types);

}  // namespace game
