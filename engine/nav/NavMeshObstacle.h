#pragma once

#include <glm/glm.hpp>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

enum class NavMeshObstacleShape { Box, Cylinder };

template <>
struct EnumNames<NavMeshObstacleShape> {
    static constexpr std::pair<NavMeshObstacleShape, const char*> values[] = {
        {NavMeshObstacleShape::Box, "Box"}, {NavMeshObstacleShape::Cylinder, "Cylinder"}};
};

// Something agents steer around while it is enabled (a standing enemy). It joins the crowd as a still
// member, so agents' avoidance and separation keep clear of it; paths are not cut by it. A box counts as
// the circle around its ground footprint. It follows its transform.
class NavMeshObstacle : public Component {
public:
    static constexpr const char* TypeName = "NavMeshObstacle";

    NavMeshObstacleShape shape = NavMeshObstacleShape::Cylinder;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box
    float radius = 0.5f;   // cylinder
    float height = 2.0f;   // cylinder

    void Reflect(Fields& fields) override;

    // World-space centre and the radius agents keep away from, scale included.
    glm::vec3 WorldCenter() const;
    float AvoidanceRadius() const;
    float AvoidanceHeight() const;
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavCrowd;
    int crowdIndex_ = -1;
    // Its point on the navmesh, and the centre that point was found for: the centre floats above the
    // mesh, so only a move of the centre asks for a new point.
    glm::vec3 placed_{0.0f};
    glm::vec3 placedFor_{0.0f};
    bool warnedOffMesh_ = false;
};

}  // namespace engine
