#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Transform.h"

// The helpers that change or walk a transform (the ground-plane maths is in TransformExtension.h).
namespace game::TransformExtension {

// Local position zero, local rotation identity.
void Reset(engine::Transform& transform);

// Replace one component of the world position, keeping the others.
void SetX(engine::Transform& transform, float x);
void SetY(engine::Transform& transform, float y);
void SetZ(engine::Transform& transform, float z);
// The same for the local position, the local scale and the local Euler angles (degrees).
void SetLocalX(engine::Transform& transform, float x);
void SetLocalY(engine::Transform& transform, float y);
void SetLocalZ(engine::Transform& transform, float z);
void SetLocalScaleX(engine::Transform& transform, float x);
void SetLocalScaleY(engine::Transform& transform, float y);
void SetLocalScaleZ(engine::Transform& transform, float z);
void SetLocalEulerX(engine::Transform& transform, float degrees);
void SetLocalEulerY(engine::Transform& transform, float degrees);
void SetLocalEulerZ(engine::Transform& transform, float degrees);

// The direct children, in order.
std::vector<engine::Transform*> GetChildren(const engine::Transform& transform);

}  // namespace game::TransformExtension
