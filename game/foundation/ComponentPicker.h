#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/PickPlace.h"

namespace game {

// Finds a component of type T near a collider, a scene object or a component, by PickPlace. T may be
// any component type or interface, or engine::Transform (every object has one). Inactive objects are
// skipped by the ancestor and descendant searches.
struct ComponentPicker {
    template <class T>
    static T* GetComponent(const engine::SceneObject& object, PickPlace pickPlace) {
        switch (pickPlace) {
            case PickPlace::Self:
                return Own<T>(object);
            case PickPlace::Parent:
                if constexpr (std::is_same_v<T, engine::Transform>) {
                    return Own<T>(object);
                } else {
                    return object.GetComponentInParent<T>();
                }
            case PickPlace::Children:
                if constexpr (std::is_same_v<T, engine::Transform>) {
                    return Own<T>(object);
                } else {
                    return object.GetComponentInChildren<T>();
                }
            default:
                // A scene object has no attached body of its own.
                return nullptr;
        }
    }

    template <class T>
    static T* GetComponent(const engine::Collider& collider, PickPlace pickPlace) {
        if (pickPlace == PickPlace::AttachedRigidbody) {
            const engine::Rigidbody* body = collider.AttachedRigidbody();
            return body != nullptr ? Own<T>(body->Object()) : nullptr;
        }
        return GetComponent<T>(collider.Object(), pickPlace);
    }

    template <class T>
    static bool TryGetComponent(const engine::Collider& collider, PickPlace pickPlace, T*& outComponent) {
        outComponent = GetComponent<T>(collider, pickPlace);
        return outComponent != nullptr;
    }
    template <class T>
    static bool TryGetComponent(const engine::SceneObject& object, PickPlace pickPlace, T*& outComponent) {
        outComponent = GetComponent<T>(object, pickPlace);
        return outComponent != nullptr;
    }

    // Searched from the container component's object (Self, Parent and Children only). Colliders of
    // any shape take the collider overloads, which know their body.
    template <class T, class C>
    requires(std::is_base_of_v<engine::Component, C> &&
             !std::is_base_of_v<engine::Collider, C>) static T* GetComponent(const C& container,
                                                                             PickPlace pickPlace) {
        return GetComponent<T>(static_cast<const engine::Component&>(container).Object(), pickPlace);
    }

    // The scene object a picked component (or interface, or transform) sits on.
    template <class T>
    static const engine::SceneObject& ObjectOf(const T& picked) {
        if constexpr (std::is_same_v<T, engine::Transform>) {
            return picked.Object();
        } else {
            return dynamic_cast<const engine::Component&>(picked).Object();
        }
    }

private:
    template <class T>
    static T* Own(const engine::SceneObject& object) {
        if constexpr (std::is_same_v<T, engine::Transform>) {
            return &const_cast<engine::SceneObject&>(object).GetTransform();
        } else {
            return object.GetComponent<T>();
        }
    }
};

// Contact helpers.
struct CollisionUtility {
    // The component T on the object of the collider's body; nothing when it has no body.
    template <class T>
    static T* GetComponentOnRigidbody(const engine::Collider& collider) {
        return ComponentPicker::GetComponent<T>(collider, PickPlace::AttachedRigidbody);
    }
};

}  // namespace game
