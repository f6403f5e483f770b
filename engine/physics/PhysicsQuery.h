#pragma once

#include <glm/glm.hpp>
#include <utility>

#include "engine/core/Ray.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// Whether a query sees trigger colliders: the physics service's default, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Content names of the trigger setting (the primary template lives with the field traits).
template <class E>
struct EnumNames;
template <>
struct EnumNames<QueryTriggerInteraction> {
    static constexpr std::pair<QueryTriggerInteraction, const char*> values[] = {
        {QueryTriggerInteraction::UseGlobal, "UseGlobal"},
        {QueryTriggerInteraction::Ignore, "Ignore"},
        {QueryTriggerInteraction::Collide, "Collide"}};
};

// Every layer.
inline constexpr int AllLayers = -1;

// One thing a query touched. The pointers stay valid until the end of the frame.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;

    SceneObject* Object() const;
};

}  // namespace engine
