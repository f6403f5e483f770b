/*
 * Gives item creation and deletion their access to the world's pool registry, logging an error
 * when creation finds none.
 */
#include "game/foundation/PoolObjectsCreator.h"

#include "engine/core/Fields.h"

namespace game {

void PoolObjectsCreator::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, freeContainer);
}

PoolManager* PoolObjectsCreator::Pool() const {
    PoolManager* pool = PoolManager::Instance(GetWorld());
    if (pool == nullptr) {
        GetWorld().GetLog().Error("PoolObjectsCreator '{}': no PoolManager exists", Object().Name());
    }
    return pool;
}

void PoolObjectsCreator::Return(PoolObject& item) {
    // Comes before Push, in which the registry moves the item again if moveToContainerOnHide is
    // set.
    item.GetTransform().SetParent(FreeContainer(), true);
    item.Push();
}

}  // namespace game
