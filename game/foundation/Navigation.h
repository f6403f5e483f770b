#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <iterator>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game::Navigation {

namespace detail {

// What a list element points at: lists hold raw pointers or Refs (which read as absent once their
// target is destroyed).
template <class T>
T* Pointee(T* item) {
    return item;
}
template <class T>
T* Pointee(const engine::Ref<T>& item) {
    return item.Get();
}

inline glm::vec3 PositionOf(const engine::Transform& transform) {
    return transform.Position();
}
inline glm::vec3 PositionOf(const engine::SceneObject& object) {
    return object.GetTransform().Position();
}
inline glm::vec3 PositionOf(const engine::Component& component) {
    return component.GetTransform().Position();
}

template <class Items>
concept PlacedList = requires(const Items& items) {
    detail::PositionOf(*detail::Pointee(*std::begin(items)));
};

}  // namespace detail

// Index of the position closest to `position`; on equal distances the earlier one; nothing when empty.
std::optional<std::size_t> GetNearest(std::span<const glm::vec3> positions, const glm::vec3& position);

// The element of `items` whose projected position is closest to `position`, nullptr when empty. The
// projection is anything std::invoke accepts: a lambda, a data member pointer. Equal distances keep the
// earlier element.
template <class Items, class Projection>
auto GetNearest(Items& items, const glm::vec3& position, Projection projection) {
    using std::begin;
    using std::end;
    auto best = end(items);
    float bestDistance = 0.0f;
    for (auto it = begin(items); it != end(items); ++it) {
        const glm::vec3 offset = glm::vec3(std::invoke(projection, *it)) - position;
        const float distance = glm::dot(offset, offset);
        if (best == end(items) || distance < bestDistance) {
            best = it;
            bestDistance = distance;
        }
    }
    return best == end(items) ? nullptr : &*best;
}

// The transform, scene object or component (collider, unit, ...) of `items` whose world position is
// closest to `position` by squared distance; on equal distances the earlier one. Missing entries (null
// pointers, Refs to destroyed objects) are skipped; nullptr when nothing is left.
template <detail::PlacedList Items>
auto GetNearest(const Items& items, const glm::vec3& position) {
    decltype(detail::Pointee(*std::begin(items))) best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& item : items) {
        auto* candidate = detail::Pointee(item);
        if (candidate == nullptr) {
            continue;
        }
        const glm::vec3 offset = detail::PositionOf(*candidate) - position;
        const float distance = glm::dot(offset, offset);
        if (best == nullptr || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// The same, measured from `item`'s world position (item itself wins if it is in the list).
template <detail::PlacedList Items>
auto GetNearest(const Items& items, const engine::Transform& item) {
    return GetNearest(items, item.Position());
}

// True when the angle between `currentForward` and the direction to the target is below
// `viewAngleRadians`. A target on top of the viewer counts as straight ahead.
bool InView(const glm::vec3& currentPosition, const glm::vec3& currentForward,
            const glm::vec3& targetPosition, float viewAngleRadians);
bool InView(const engine::Transform& current, const glm::vec3& targetPosition, float viewAngleRadians);
bool InView(const engine::Transform& current, const engine::Transform& target, float viewAngleRadians);

}  // namespace game::Navigation
