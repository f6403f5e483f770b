#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/PoolManager.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

// A plain helper for systems that pool their objects under one container of their own choosing.
class PoolObjectsManager {
public:
    explicit PoolObjectsManager(engine::World& world) : _world(&world) {}
    virtual ~PoolObjectsManager() = default;

    template <Pooled T>
    T* Create(const T& prefab, const glm::vec3& position, const glm::quat& rotation) {
        PoolManager* pool = PoolManager::Instance(*_world);
        if (pool == nullptr) {
            _world->GetLog().Error("PoolObjectsManager: no PoolManager exists");
            return nullptr;
        }
        return pool->PopOrCreate(prefab, position, rotation, container.Get());
    }
    template <Pooled T>
    void Hide(std::vector<engine::Ref<T>>& list, T* item) {
        if (PoolManager* pool = PoolManager::Instance(*_world)) {
            pool->HideObject(item, &list);
        }
    }
    // Hooks for derived managers; nothing to do here.
    virtual void Clear() {}
    virtual void Reset() {}

protected:
    // Parent of what Create makes; derived classes set it.
    engine::Ref<engine::Transform> container;

private:
    engine::World* _world;
};

}  // namespace game
