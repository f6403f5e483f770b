/*
 * Copies a prefab's whole scene object and returns the component in the copy that matches the one
 * passed in, so the caller gets the same type back. Both CreateCopy overloads differ only in
 * placement and share Counterpart for the matching.
 */
#include "game/foundation/DefaultObjectsCreator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {
namespace {

// The component of `copy` standing where `prefab` stands on its object: the same type, the same rank
// among components of that type.
engine::Component* Counterpart(const engine::Component& prefab, engine::SceneObject& copy) {
    // Counts the same-type components ahead of the prefab: the second of two gets rank 1.
    int rank = 0;
    for (const auto& component : prefab.Object().Components()) {
        if (component.get() == &prefab) {
            break;
        }
        // Destroyed components are skipped here and in the search below; if the two loops
        // differed, the ranks would no longer line up.
        if (!component->IsDestroyed() && &component->Type() == &prefab.Type()) {
            ++rank;
        }
    }
    for (const auto& component : copy.Components()) {
        // The decrement comes last so that it runs on a type match alone: from rank 1, the first
        // match is passed over and the second, seeing 0, is returned.
        if (!component->IsDestroyed() && &component->Type() == &prefab.Type() && rank-- == 0) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace

engine::Component* DefaultObjectsCreator::CreateCopy(const engine::Component& prefab,
                                                     engine::Transform* container) {
    return Counterpart(prefab, prefab.GetWorld().Instantiate(prefab.Object(), container));
}

engine::Component* DefaultObjectsCreator::CreateCopy(const engine::Component& prefab,
                                                     const glm::vec3& position, const glm::quat& rotation,
                                                     engine::Transform* container) {
    return Counterpart(prefab, prefab.GetWorld().Instantiate(prefab.Object(), position, rotation, container));
}

void DefaultObjectsCreator::DeleteItem(engine::Component* item) {
    // Null items and ones no longer alive are ignored.
    if (item != nullptr && item->IsAlive()) {
        item->Object().Destroy();
    }
}

}  // namespace game
