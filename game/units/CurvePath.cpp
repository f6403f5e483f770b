/*
 * Adapts a bezier-path asset to the APath interface by passing queries on to it, with a neutral
 * answer for each when no asset is set.
 */
#include "game/units/CurvePath.h"

#include "engine/core/Fields.h"

namespace game {

void CurvePath::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, path);
}

float CurvePath::Length() const {
    return path != nullptr ? path->Length() : 0.0f;
}

float CurvePath::GetClosestDistanceAlongPath(const glm::vec3& position) const {
    return path != nullptr ? path->Path().GetClosestDistanceAlongPath(position) : 0.0f;
}

glm::vec3 CurvePath::GetClosestPointOnPath(const glm::vec3& position) const {
    return path != nullptr ? path->Path().GetClosestPointOnPath(position) : glm::vec3(0.0f);
}

glm::vec3 CurvePath::GetPointAtDistance(float distance) const {
    // Looping accepts a distance past the end: 12 on a path of length 10 gives the point at 2.
    return path != nullptr ? path->Path().GetPointAtDistance(distance, engine::EndOfPathInstruction::Loop)
                           : glm::vec3(0.0f);
}

glm::quat CurvePath::GetRotationAtDistance(float distance) const {
    // Loops as GetPointAtDistance does, so both agree for one distance.
    return path != nullptr ? path->Path().GetRotationAtDistance(distance, engine::EndOfPathInstruction::Loop)
                           : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace game
