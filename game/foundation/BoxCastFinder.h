/*
 * Sweeps a box through the physics world and returns components of a requested type from what it
 * meets. Find and FindAll run the cast first, then hand each hit collider to ComponentPicker, with
 * pickPlace choosing where around the collider to look. The wanted type therefore has no influence
 * on which colliders the sweep reports; layers and trigger handling do that filtering.
 */
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/foundation/ComponentPicker.h"

namespace game {

// A box of fixed size and orientation swept along a line.
class BoxCastFinder : public engine::Asset {
public:
    static constexpr const char* TypeName = "BoxCastFinder";

    float distance = 100.0f;
    glm::vec3 halfExtents{0.5f};
    // Euler angles, degrees.
    glm::vec3 rotation{0.0f};
    engine::LayerMask layerMask = engine::LayerMask::Everything();
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
    PickPlace pickPlace = PickPlace::Self;

    void Reflect(engine::Fields& fields) override;

    template <class T>
    T* Find(engine::Physics& physics, const glm::vec3& position, const glm::vec3& direction) const {
        engine::RaycastHit hit;
        // Just this one hit is examined: if its collider yields no T the result is null, even when
        // another collider along the path has one.
        if (!Cast(physics, position, direction, hit)) {
            return nullptr;
        }
        return ComponentPicker::GetComponent<T>(*hit.collider, pickPlace);
    }
    // Every collider along the sweep, nearest first; colliders without the component are left out.
    template <class T>
    std::vector<T*> FindAll(engine::Physics& physics, const glm::vec3& position,
                            const glm::vec3& direction) const {
        std::vector<T*> found;
        for (const engine::RaycastHit& hit : CastAll(physics, position, direction)) {
            // Results are not made unique: two colliders attached to one body, picked by
            // AttachedRigidbody, add the same component twice.
            if (T* item = ComponentPicker::GetComponent<T>(*hit.collider, pickPlace)) {
                found.push_back(item);
            }
        }
        return found;
    }

    bool Cast(engine::Physics& physics, const glm::vec3& position, const glm::vec3& direction,
              engine::RaycastHit& outHit) const;

private:
    std::vector<engine::RaycastHit> CastAll(engine::Physics& physics, const glm::vec3& position,
                                            const glm::vec3& direction) const;
};

}  // namespace game
