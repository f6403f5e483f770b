#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/PoolManager.h"

namespace game {

// The creation operations of IObjectCreator served by the pool: creating pops (or makes) an instance,
// deleting returns it. A scene component so designers can give it its own free container.
class PoolObjectsCreator : public engine::Component {
public:
    // Designer: where deleted items are put before they are returned.
    engine::Ref<engine::Transform> freeContainer;

    void Reflect(engine::Fields& fields) override;

    engine::Transform* FreeContainer() const { return freeContainer.Get(); }

    template <Pooled T>
    T* Create(const T& prefab, engine::Transform* container) {
        PoolManager* pool = Pool();
        return pool != nullptr ? pool->PopOrCreate(prefab, container) : nullptr;
    }
    template <Pooled T>
    T* Create(const T& prefab, const glm::vec3& position, const glm::quat& rotation,
              engine::Transform* container) {
        PoolManager* pool = Pool();
        return pool != nullptr ? pool->PopOrCreate(prefab, position, rotation, container) : nullptr;
    }

    // Returns the item; only the registry's own rule reparents it.
    template <Pooled T>
    void Delete(T* item) {
        if (item != nullptr && item->IsAlive()) {
            item->Push();
        }
    }
    // Takes the item off the list (when one is given), then puts it under the free container and returns it.
    template <Pooled T>
    void Delete(T* item, std::vector<engine::Ref<T>>* from) {
        if (from != nullptr) {
            auto it = std::find_if(from->begin(), from->end(),
                                   [item](const engine::Ref<T>& e) { return e.Raw() == item; });
            if (it != from->end()) {
                from->erase(it);
            }
        }
        if (item != nullptr && item->IsAlive()) {
            Return(*item);
        }
    }
    // Returns every element that still exists, then empties the list; nothing for a missing list.
    template <Pooled T>
    void DeleteAll(std::vector<engine::Ref<T>>* list) {
        if (list == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (T* item = (*list)[i].Get()) {
                Return(*item);
            }
        }
        list->clear();
    }

private:
    PoolManager* Pool() const;
    void Return(PoolObject& item);
};

}  // namespace game
