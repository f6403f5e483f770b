#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Static triangle geometry (level ground, buildings). Degenerate triangles are skipped with a warning.
// On a moving body it only touches other bodies' convex shapes poorly; keep it static.
class MeshCollider : public Collider {
public:
    static constexpr const char* TypeName = "MeshCollider";

    // Vertices in the object's local space; three indices per triangle.
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

    void Reflect(Fields& fields) override;
    // Replaces the geometry; it is rebuilt at the next step.
    void SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newIndices);
    // Triangles kept by the last build.
    int TriangleCount() const { return triangleCount_; }

    btCollisionShape* CreateShape(const glm::vec3& scale, Log& log) override;
    void ShapeParameters(float out[6]) const override;
    float Volume() const override { return 0.0f; }

private:
    std::uint32_t version_ = 0;
    int triangleCount_ = 0;
};

}  // namespace engine
