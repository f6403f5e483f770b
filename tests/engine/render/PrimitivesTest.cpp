/*
 * Checks the generated primitive meshes for triangle count, bounding box, unit normals, valid
 * indices, outward winding and, for the closed ones, a surface without gaps. The gap check welds
 * vertices by position and then pairs up directed edges. A second test checks that the mesh
 * library hands out one shared mesh per primitive type.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace {

using engine::MeshData;
using engine::PrimitiveType;

using Key = std::tuple<long, long, long>;

// Rounds a position to a grid of 0.0001, so 0.5 becomes 5000, and vertices at one place with
// different normals get the same key. Integer keys also make 0.0 and -0.0 equal and hide small
// rounding differences, which would otherwise look like open edges.
Key Weld(const glm::vec3& p) {
    return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

// Counts each directed edge between welded positions; a closed, consistently wound surface uses every edge
// once in each direction.
bool ClosedAndConsistent(const MeshData& mesh, std::string& why) {
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const Key a = Weld(mesh.vertices[mesh.indices[t + e]].position);
            // The modulo closes the triangle: for e = 2 the edge runs from the third corner back
            // to the first.
            const Key b = Weld(mesh.vertices[mesh.indices[t + (e + 1) % 3]].position);
            ++edges[{a, b}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        // A missing reverse edge means a hole. A count of 2 one way means that two neighbouring
        // triangles wind in opposite directions or that a face is doubled. The text in `why` is
        // set only on failure.
        if (count != 1 || reverse == edges.end() || reverse->second != 1) {
            why = "an edge is used " + std::to_string(count) + " time(s) one way and " +
                  std::to_string(reverse == edges.end() ? 0 : reverse->second) + " the other";
            return false;
        }
    }
    return true;
}

TEST(PrimitivesTest, EveryPrimitiveIsValidWithUnitNormalsAndOutwardWinding) {
    const struct {
        PrimitiveType type;
        bool closed;
        glm::vec3 extent;  // half-size of the bounding box
        std::size_t triangles;
    } cases[] = {
        {PrimitiveType::Box, true, {0.5f, 0.5f, 0.5f}, 12},
        {PrimitiveType::Sphere, true, {0.5f, 0.5f, 0.5f}, 16 * 2 * 9},
        {PrimitiveType::Capsule, true, {0.5f, 1.0f, 0.5f}, 16 * 2 * 10},
        {PrimitiveType::Cylinder, true, {0.5f, 1.0f, 0.5f}, 16 * 4},
        {PrimitiveType::Cone, true, {0.5f, 0.5f, 0.5f}, 16 * 2},
        {PrimitiveType::Plane, false, {5.0f, 0.0f, 5.0f}, 2},
        {PrimitiveType::Prism, true, {0.5f, 0.5f, 0.5f}, 8},
        {PrimitiveType::Pyramid, true, {0.5f, 0.5f, 0.5f}, 6},
    };
    for (const auto& c : cases) {
        const MeshData mesh = engine::MakePrimitive(c.type);
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        // The bounds start inverted, so the first vertex replaces both.
        glm::vec3 low(1e9f);
        glm::vec3 high(-1e9f);
        for (const auto& v : mesh.vertices) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        // Comparing both corners with plus and minus the half-size also proves that the mesh is
        // centred on the origin, not just that it has the right size.
        EXPECT_LT(glm::distance(high, c.extent), 1e-4f);
        EXPECT_LT(glm::distance(low, -c.extent), 1e-4f);
        // This must stop the test before the loop below uses the indices to read vertices.
        for (std::uint32_t index : mesh.indices) {
            ASSERT_LT(index, mesh.vertices.size());
        }
        // Every primitive is convex around its centre: each face's winding normal points away from it and
        // agrees with its vertices' normals.
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const auto& a = mesh.vertices[mesh.indices[t]];
            const auto& b = mesh.vertices[mesh.indices[t + 1]];
            const auto& cc = mesh.vertices[mesh.indices[t + 2]];
            // The cross product follows the winding order and is twice the triangle's area long,
            // so a length near zero means collapsed corners.
            const glm::vec3 face = glm::cross(b.position - a.position, cc.position - a.position);
            ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << t / 3;
            const glm::vec3 centroid = (a.position + b.position + cc.position) / 3.0f;
            // The plane lies in y = 0 through the origin, so its face normal is at right angles to
            // each centroid and the dot product would be 0, which fails the strict comparison.
            if (c.closed) {
                EXPECT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << t / 3 << " winds inward";
            }
            EXPECT_GT(glm::dot(face, a.normal + b.normal + cc.normal), 0.0f) << "triangle " << t / 3;
        }
        if (c.closed) {
            std::string why;
            EXPECT_TRUE(ClosedAndConsistent(mesh, why)) << why;
        }
    }
}

TEST(PrimitivesTest, LibraryMakesEachMeshOnceAndSharesIt) {
    engine::MeshLibrary library;
    const MeshData& first = library.Get(PrimitiveType::Sphere);
    const MeshData& again = library.Get(PrimitiveType::Sphere);
    // Addresses are compared, not contents, so an equal copy would fail.
    EXPECT_EQ(&first, &again);
    EXPECT_NE(&first, &library.Get(PrimitiveType::Box));
}

}  // namespace
