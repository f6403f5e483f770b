#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/foundation/ComponentPicker.h"

namespace game {

// What a looker sees: things within `radius` of it and inside a cone of `angle` degrees (full opening)
// around its forward direction.
class InViewFinder : public engine::Asset {
public:
    static constexpr const char* TypeName = "InViewFinder";

    float radius = 10.0f;
    float angle = 90.0f;
    engine::LayerMask layerMask = engine::LayerMask::Everything();
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
    PickPlace pickPlace = PickPlace::Self;

    float Radius() const { return radius; }
    void Reflect(engine::Fields& fields) override;

    // Degrees between `forward` and the direction from `position` to `target`. A target at `position`
    // has no direction and reads as 90 degrees, off to the side.
    static float GetAngle(const glm::vec3& target, const glm::vec3& position, const glm::vec3& forward);
    static float GetAngle(const glm::vec3& target, const engine::Transform& finder) {
        return GetAngle(target, finder.Position(), finder.Forward());
    }
    bool IsInView(const glm::vec3& target, const engine::Transform& finder) const {
        return GetAngle(target, finder) <= angle * 0.5f;
    }

    // Picked components around the finder that are in view, in collider order.
    template <class T>
    std::vector<T*> FindAll(engine::Physics& physics, const engine::Transform& finder) const {
        std::vector<T*> found;
        for (T* item : Around<T>(physics, finder.Position())) {
            if (IsInView(PositionOf(*item), finder)) {
                found.push_back(item);
            }
        }
        return found;
    }

    // The picked component in view with the smallest angle; the first found on a tie; nothing when none
    // is in view.
    template <class T>
    T* FindWithClosestAngle(engine::Physics& physics, const glm::vec3& position,
                            const glm::vec3& forward) const {
        T* closest = nullptr;
        float best = 0.0f;
        for (T* item : Around<T>(physics, position)) {
            const float itemAngle = GetAngle(PositionOf(*item), position, forward);
            if (itemAngle > angle * 0.5f) {
                continue;
            }
            if (closest == nullptr || itemAngle < best) {
                closest = item;
                best = itemAngle;
            }
        }
        return closest;
    }
    template <class T>
    T* FindWithClosestAngle(engine::Physics& physics, const engine::Transform& finder) const {
        return FindWithClosestAngle<T>(physics, finder.Position(), finder.Forward());
    }

private:
    template <class T>
    static glm::vec3 PositionOf(const T& item) {
        return ComponentPicker::ObjectOf(item).GetTransform().Position();
    }
    template <class T>
    std::vector<T*> Around(engine::Physics& physics, const glm::vec3& position) const {
        std::vector<engine::Collider*> colliders;
        Overlap(physics, position, colliders);
        std::vector<T*> found;
        for (const engine::Collider* collider : colliders) {
            if (T* item = ComponentPicker::GetComponent<T>(*collider, pickPlace)) {
                found.push_back(item);
            }
        }
        return found;
    }
    int Overlap(engine::Physics& physics, const glm::vec3& position,
                std::vector<engine::Collider*>& outColliders) const;
};

// Directions in the horizontal plane.
struct ViewUtility {
    // `forward` turned about the vertical axis by `angle` degrees, with its height dropped.
    static glm::vec3 GetRotation(const glm::vec3& forward, float angle);
};

}  // namespace game
