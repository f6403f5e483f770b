#pragma once

#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/foundation/ComponentPicker.h"
#include "game/foundation/FinderMath.h"

namespace game {

// A sphere swept along a line: the crosshair's aim, a bullet's path.
class SphereCastFinder : public engine::Asset {
public:
    static constexpr const char* TypeName = "SphereCastFinder";

    float distance = 100.0f;
    float radius = 0.1f;
    engine::LayerMask layerMask = engine::LayerMask::Everything();
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
    PickPlace pickPlace = PickPlace::Self;

    void Reflect(engine::Fields& fields) override;

    // The first collider the sphere meets within `distance`, with the mask. Triggers count as the
    // physics default says (the finder's trigger setting is for the component lookups).
    bool Cast(engine::Physics& physics, const engine::Ray& ray, engine::RaycastHit& outHit) const;

    // Swept from `position` towards the target's position for `distance`.
    template <class T>
    T* Find(engine::Physics& physics, const glm::vec3& position, const engine::Transform& target) const {
        engine::RaycastHit hit;
        const engine::Ray ray{position, FinderMath::DirectionTo(position, target.Position())};
        if (!physics.SphereCast(ray, radius, hit, distance, physics.MaskOf(layerMask), triggerInteraction)) {
            return nullptr;
        }
        return ComponentPicker::GetComponent<T>(*hit.collider, pickPlace);
    }

    // Every collider along the sweep of the given length, nearest first; colliders without the
    // component are left out.
    template <class T>
    std::vector<T*> FindAll(engine::Physics& physics, const glm::vec3& position, const glm::vec3& direction,
                            float castDistance) const {
        std::vector<T*> found;
        for (const engine::RaycastHit& hit : CastAll(physics, position, direction, castDistance)) {
            if (T* item = ComponentPicker::GetComponent<T>(*hit.collider, pickPlace)) {
                found.push_back(item);
            }
        }
        return found;
    }

    // As FindAll, keyed and ordered by the squared distance from `position` to each component's object;
    // a component at a distance already taken is left out.
    template <class T>
    std::map<float, T*> FindAllSorted(engine::Physics& physics, const glm::vec3& position,
                                      const glm::vec3& direction, float castDistance) const {
        std::map<float, T*> sorted;
        for (T* item : FindAll<T>(physics, position, direction, castDistance)) {
            const glm::vec3 at = ComponentPicker::ObjectOf(*item).GetTransform().Position();
            sorted.emplace(FinderMath::SquaredDistance(position, at), item);
        }
        return sorted;
    }

private:
    std::vector<engine::RaycastHit> CastAll(engine::Physics& physics, const glm::vec3& position,
                                            const glm::vec3& direction, float castDistance) const;
};

}  // namespace game
