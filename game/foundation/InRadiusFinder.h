/*
 * Searches a sphere in the physics world and turns the colliders it hits into components of the
 * type the caller names. Component searches go through Overlap and then FindAll, which picks from
 * each collider; the tag, first and nearest variants filter or scan that list. Overloads without a
 * radius argument pass the stored one. Each search builds its own list and changes no settings,
 * and the raw pointers it returns do not keep their objects alive.
 */
#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/foundation/ComponentPicker.h"
#include "game/foundation/FinderMath.h"

namespace game {

// What lies within a radius of a point: every, the first, or the nearest component found there.
class InRadiusFinder : public engine::Asset {
public:
    static constexpr const char* TypeName = "InRadiusFinder";

    float radius = 1.0f;
    engine::LayerMask layerMask = engine::LayerMask::Everything();
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
    PickPlace pickPlace = PickPlace::Self;

    float Radius() const { return radius; }
    void Reflect(engine::Fields& fields) override;

    // The colliders within `findRadius` of `position`; returns their count.
    int Overlap(engine::Physics& physics, const glm::vec3& position, float findRadius,
                std::vector<engine::Collider*>& outColliders) const;

    // One picked component per overlapping collider, in collider order.
    template <class T>
    std::vector<T*> FindAll(engine::Physics& physics, const glm::vec3& position, float findRadius) const {
        std::vector<engine::Collider*> colliders;
        Overlap(physics, position, findRadius, colliders);
        std::vector<T*> found;
        for (const engine::Collider* collider : colliders) {
            // Colliders that yield no T are skipped, so the result can be shorter than the overlap
            // count. Duplicates are not removed: two colliders that lead to the same component
            // list it twice.
            if (T* item = ComponentPicker::GetComponent<T>(*collider, pickPlace)) {
                found.push_back(item);
            }
        }
        return found;
    }
    template <class T>
    std::vector<T*> FindAll(engine::Physics& physics, const glm::vec3& position) const {
        return FindAll<T>(physics, position, radius);
    }

    template <class T>
    std::vector<T*> FindAllWithTag(engine::Physics& physics, const glm::vec3& position, float findRadius,
                                   std::string_view tag) const {
        std::vector<T*> found = FindAll<T>(physics, position, findRadius);
        // The tag is read from the picked component's object, not from the collider that was hit.
        // The items that stay keep their order.
        std::erase_if(found, [tag](T* item) { return !ComponentPicker::ObjectOf(*item).CompareTag(tag); });
        return found;
    }

    std::vector<engine::Transform*> FindAllTransforms(engine::Physics& physics,
                                                      const glm::vec3& position) const {
        return FindAll<engine::Transform>(physics, position);
    }

    // The first picked component that is not `exclude`.
    template <class T>
    T* FindFirst(engine::Physics& physics, const glm::vec3& position, float findRadius,
                 const T* exclude) const {
        // The order is the one the physics query delivers, so the first item need not be the
        // nearest. A null `exclude` rules nothing out, because FindAll never stores a null
        // pointer.
        for (T* item : FindAll<T>(physics, position, findRadius)) {
            if (item != exclude) {
                return item;
            }
        }
        return nullptr;
    }
    template <class T>
    T* FindFirst(engine::Physics& physics, const glm::vec3& position, const T* exclude) const {
        return FindFirst<T>(physics, position, radius, exclude);
    }

    // The picked component whose object is nearest to `position`; the first found on a tie.
    template <class T>
    T* FindNearest(engine::Physics& physics, const glm::vec3& position, float findRadius) const {
        T* nearest = nullptr;
        float best = 0.0f;
        for (T* item : FindAll<T>(physics, position, findRadius)) {
            // Measured to the object's position, not to the collider's surface, so a large
            // collider can touch the sphere while its object counts as farther away than
            // `findRadius`.
            const glm::vec3 at = ComponentPicker::ObjectOf(*item).GetTransform().Position();
            const float squared = FinderMath::SquaredDistance(position, at);
            // `best` starts at 0, which no squared distance can beat, so the null test has to let
            // the first item in. Squares sort like the distances themselves: 2 and 3 compare as 4
            // and 9.
            if (nearest == nullptr || squared < best) {
                nearest = item;
                best = squared;
            }
        }
        return nearest;
    }
    template <class T>
    T* FindNearest(engine::Physics& physics, const glm::vec3& position) const {
        return FindNearest<T>(physics, position, radius);
    }
    engine::Transform* FindNearestTransform(engine::Physics& physics, const glm::vec3& position) const {
        return FindNearest<engine::Transform>(physics, position);
    }

    // Whether any collider lies within `radius`.
    bool Has(engine::Physics& physics, const glm::vec3& position) const;
};

}  // namespace game
