#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace engine {

// World-space bounds of a bake.
struct NavBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool IsEmpty() const { return !(max.x > min.x && max.y >= min.y && max.z > min.z); }
};

// A volume that gives the surface inside it another area (the boss arena).
struct NavAreaBox {
    // Footprint on the ground plane, convex, and the height range it covers.
    std::vector<glm::vec3> footprint;
    float minY = 0.0f;
    float maxY = 0.0f;
    int area = 0;
};

// The input of a navmesh bake: triangles and area volumes in world space. Static geometry of a level is
// poured in by whoever knows it (nav sources today, static colliders later); the bake never reads the
// scene itself. Degenerate or malformed triangles are dropped and counted, never baked.
class NavGeometry {
public:
    // Triangles of a mesh given in its own space; `indices` are three per triangle.
    void AddTriangles(std::span<const glm::vec3> vertices, std::span<const int> indices,
                      const glm::mat4& toWorld = glm::mat4(1.0f));
    // A solid box of `size` around `center`, both in the space `toWorld` maps from.
    void AddBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size);
    // Marks everything inside the box as `area` (an index into the nav settings' areas).
    void AddAreaBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, int area);
    void Clear();

    // Flat x, y, z triples and three indices per triangle, as the baker wants them.
    const std::vector<float>& Vertices() const { return vertices_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    const std::vector<NavAreaBox>& Areas() const { return areas_; }
    int VertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    int SkippedTriangles() const { return skipped_; }
    // Bounds of the triangles; empty when there are none.
    NavBounds Bounds() const;

private:
    int AddVertex(const glm::vec3& v);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<NavAreaBox> areas_;
    int skipped_ = 0;
};

}  // namespace engine
