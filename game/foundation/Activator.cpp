/*
 * Drives one activatable component from key presses. OnCreate searches the target object once and
 * keeps the match; OnUpdate then polls the two keys each time it runs and forwards to that
 * component.
 */
#include "game/foundation/Activator.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "game/foundation/IActivatable.h"

namespace game {

void Activator::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, activateOnAwake);
    LONGSHOT_FIELD(fields, keyToActivate);
    LONGSHOT_FIELD(fields, keyToDeactivate);
    LONGSHOT_FIELD(fields, toActivate);
}

void Activator::OnCreate() {
    if (engine::SceneObject* target = toActivate.Get()) {
        for (const auto& component : target->Components()) {
            // The interface is not itself a component type, so each component is tested by cast.
            // The first match wins; later ones on the same object are ignored.
            if (dynamic_cast<IActivatable*>(component.get()) != nullptr) {
                _activatable = component.get();
                break;
            }
        }
        if (!_activatable) {
            GetWorld().GetLog().Warning("Activator on '{}': '{}' has nothing to activate", Object().Name(),
                                        target->Name());
        }
    }
    // Must follow the search above, since Target() is null until a match is stored.
    if (activateOnAwake) {
        if (IActivatable* activatable = Target()) {
            activatable->Activate();
        }
    }
}

IActivatable* Activator::Target() const {
    return dynamic_cast<IActivatable*>(_activatable.Get());
}

void Activator::OnUpdate() {
    IActivatable* activatable = Target();
    if (activatable == nullptr) {
        return;
    }
    const engine::Input& input = GetWorld().Get<engine::Input>();
    // Unknown marks an unassigned key and is never polled, so either key can be left unset.
    if (keyToActivate != engine::Key::Unknown && input.KeyWentDown(keyToActivate)) {
        activatable->Activate();
    } else if (keyToDeactivate != engine::Key::Unknown && input.KeyWentDown(keyToDeactivate)) {
        activatable->Deactivate();
    }
}

}  // namespace game
