#pragma once

#include <utility>

#include "engine/core/Fields.h"

namespace game {

// Where, relative to a collider a query touched, the wanted component is looked for.
enum class PickPlace {
    // On the collider's own object.
    Self = 0,
    // On the object or its ancestors.
    Parent = 1,
    // On the object or its descendants.
    Children = 2,
    // On the object of the rigid body the collider belongs to.
    AttachedRigidbody = 3,
};

}  // namespace game

template <>
struct engine::EnumNames<game::PickPlace> {
    static constexpr std::pair<game::PickPlace, const char*> values[] = {
        {game::PickPlace::Self, "Self"},
        {game::PickPlace::Parent, "Parent"},
        {game::PickPlace::Children, "Children"},
        {game::PickPlace::AttachedRigidbody, "AttachedRigidbody"}};
};
