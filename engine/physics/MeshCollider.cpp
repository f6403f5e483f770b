/*
 * Builds a static Bullet mesh shape from an indexed triangle list, with the scale baked into the
 * corners. CreateShape walks the list twice with the same tests: first to count and warn, then to
 * collect the corners into a vector reserved to the exact size. SetMesh raises a version number
 * that ShapeParameters reports, so new geometry with the same counts still differs from the old.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// The shape owns the triangles it was built from, so they live exactly as long as it does.
struct MeshStorage {
    explicit MeshStorage(const std::vector<btVector3>& corners) {
        // Corners come as a flat list, three to a triangle. The last argument leaves duplicate
        // vertices unmerged, which spares a search for each corner.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            mesh.addTriangle(corners[i], corners[i + 1], corners[i + 2], false);
        }
    }
    btTriangleMesh mesh{true, false};
};

// The storage base is built first, so the tree is built over complete triangles.
struct OwnedMeshShape : MeshStorage, btBvhTriangleMeshShape {
    // Bases are destroyed in reverse order, so the mesh also outlives the shape that points at it.
    explicit OwnedMeshShape(const std::vector<btVector3>& corners)
        : MeshStorage(corners), btBvhTriangleMeshShape(&mesh, true, true) {}
};

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void MeshCollider::Reflect(Fields& fields) {
    Collider::Reflect(fields);
    LONGSHOT_FIELD(fields, vertices);
    LONGSHOT_FIELD(fields, indices);
}

void MeshCollider::SetMesh(std::vector<glm::vec3> newVertices, std::vector<int> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    ++version_;
}

// Returns null when no triangle is usable; otherwise the caller receives a newly allocated shape.
btCollisionShape* MeshCollider::CreateShape(const glm::vec3& scale, Log& log) {
    int skipped = 0;
    int kept = 0;
    const int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int ia = indices[i];
        const int ib = indices[i + 1];
        const int ic = indices[i + 2];
        // Must come before the vertices are read, as the indices come from content or callers.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) {
            ++skipped;
            continue;
        }
        const glm::vec3 a = vertices[static_cast<size_t>(ia)] * scale;
        const glm::vec3 b = vertices[static_cast<size_t>(ib)] * scale;
        const glm::vec3 c = vertices[static_cast<size_t>(ic)] * scale;
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // The normal's length is twice the area. Legs of 0.0005 give a squared length of 6.25e-14
        // and are dropped; legs of 0.01 give 1e-8 and are kept. NaN would pass the comparison,
        // hence the finite tests.
        if (!Finite(a) || !Finite(b) || !Finite(c) || glm::dot(normal, normal) < 1e-12f) {
            ++skipped;
            continue;
        }
        ++kept;
    }
    // Leftover indices count as one more broken triangle: 7 indices make two triangles and one
    // leftover.
    if (skipped > 0 || indices.size() % 3 != 0) {
        log.Warning("MeshCollider on '{}': skipped {} degenerate or broken triangles", Object().Name(),
                    skipped + (indices.size() % 3 != 0 ? 1 : 0));
    }
    // Set before the early return, so TriangleCount reports 0 for an unusable mesh.
    triangleCount_ = kept;
    if (kept == 0) {
        log.Warning("MeshCollider on '{}' has no usable triangles", Object().Name());
        return nullptr;
    }
    std::vector<btVector3> corners;
    corners.reserve(static_cast<size_t>(kept) * 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int ia = indices[i];
        const int ib = indices[i + 1];
        const int ic = indices[i + 2];
        // These tests must stay the same as in the first pass, or the count and the warning would
        // no longer describe the shape.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) {
            continue;
        }
        const glm::vec3 a = vertices[static_cast<size_t>(ia)] * scale;
        const glm::vec3 b = vertices[static_cast<size_t>(ib)] * scale;
        const glm::vec3 c = vertices[static_cast<size_t>(ic)] * scale;
        const glm::vec3 normal = glm::cross(b - a, c - a);
        if (!Finite(a) || !Finite(b) || !Finite(c) || glm::dot(normal, normal) < 1e-12f) {
            continue;
        }
        corners.push_back(ToBt(a));
        corners.push_back(ToBt(b));
        corners.push_back(ToBt(c));
    }
    return new OwnedMeshShape(corners);
}

// Writes the first three entries and leaves the others as the caller set them.
void MeshCollider::ShapeParameters(float out[6]) const {
    out[0] = static_cast<float>(version_);
    out[1] = static_cast<float>(vertices.size());
    out[2] = static_cast<float>(indices.size());
}

}  // namespace engine
