#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/foundation/ComponentPicker.h"
#include "game/foundation/FinderMath.h"

namespace game {

// A ray of fixed reach that looks for a component on the first collider it hits.
class RaycastFinder : public engine::Asset {
public:
    static constexpr const char* TypeName = "RaycastFinder";

    float distance = 100.0f;
    engine::LayerMask layerMask = engine::LayerMask::Everything();
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
    PickPlace pickPlace = PickPlace::Self;

    void Reflect(engine::Fields& fields) override;

    // The first collider along the ray within `distance`; false (and an empty hit) when there is none.
    bool Cast(engine::Physics& physics, const engine::Ray& ray, engine::RaycastHit& outHit) const;

    template <class T>
    T* Find(engine::Physics& physics, const engine::Ray& ray) const {
        engine::RaycastHit hit;
        return Cast(physics, ray, hit) ? ComponentPicker::GetComponent<T>(*hit.collider, pickPlace) : nullptr;
    }
    // A hit without the component is false, and `outItem` is then nothing.
    template <class T>
    bool TryFind(engine::Physics& physics, const engine::Ray& ray, T*& outItem) const {
        outItem = Find<T>(physics, ray);
        return outItem != nullptr;
    }
    template <class T>
    T* Find(engine::Physics& physics, const glm::vec3& position, const glm::vec3& direction) const {
        return Find<T>(physics, engine::Ray{position, direction});
    }
    // `outFoundPoint` is where the ray hit, or (0, 0, 0) when it hit nothing.
    template <class T>
    T* Find(engine::Physics& physics, const glm::vec3& position, const glm::vec3& direction,
            glm::vec3& outFoundPoint) const {
        engine::RaycastHit hit;
        if (!Cast(physics, engine::Ray{position, direction}, hit)) {
            outFoundPoint = glm::vec3(0.0f);
            return nullptr;
        }
        outFoundPoint = hit.point;
        return ComponentPicker::GetComponent<T>(*hit.collider, pickPlace);
    }
    // Towards the target's position; a target at `position` gives nothing.
    template <class T>
    T* Find(engine::Physics& physics, const glm::vec3& position, const engine::Transform& target) const {
        return Find<T>(physics, engine::Ray{position, FinderMath::DirectionTo(position, target.Position())});
    }
    // Straight down from `position`; only a component whose object carries `tag`.
    template <class T>
    T* FindWithTag(engine::Physics& physics, const glm::vec3& position, std::string_view tag) const {
        T* found = Find<T>(physics, engine::Ray{position, glm::vec3(0.0f, -1.0f, 0.0f)});
        return found != nullptr && ComponentPicker::ObjectOf(*found).CompareTag(tag) ? found : nullptr;
    }
    bool HasHit(engine::Physics& physics, const glm::vec3& position, const glm::vec3& direction) const;
};

}  // namespace game
