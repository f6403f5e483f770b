#pragma once

#include <type_traits>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

// The animation assets (clips, controllers) and the Animator component.
void RegisterAnimTypes(TypeRegistry& types);

// Makes a state behaviour type nameable in controllers ("behaviours": [{"type": "IdleEnemyState"}]).
// Behaviours share the asset registry: like assets they are designer data made by type name.
template <class T>
void RegisterStateBehaviour(TypeRegistry& types) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
    types.RegisterAsset<T>();
}

}  // namespace engine
