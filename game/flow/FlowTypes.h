#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The state machine and its states, the result panels, cameras, installers, the gameplay controller, the
// wallet and tutorial gates, and the developer panels.
void RegisterFlowTypes(engine::TypeRegistry& types);

}  // namespace game
