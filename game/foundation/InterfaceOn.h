#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Designers reference a collaborator by its scene object; this is the component on it that implements
// `Interface`, or null.
template <class Interface>
Interface* InterfaceOn(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* live = object.Get();
    return live != nullptr ? live->GetComponent<Interface>() : nullptr;
}

// Activates or deactivates the scene object of a collaborator that is a component; nothing otherwise.
template <class Interface>
void SetInterfaceObjectActive(Interface* collaborator, bool active) {
    if (auto* component = dynamic_cast<engine::Component*>(collaborator)) {
        component->Object().SetActive(active);
    }
}

}  // namespace game
