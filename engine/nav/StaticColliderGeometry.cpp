/*
 * Gathers the colliders under a root, filters them, and passes each remaining shape to the navmesh
 * geometry in local space together with its object's local-to-world matrix. Round shapes are first
 * turned into enclosing boxes.
 */
#include "engine/nav/StaticColliderGeometry.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Gives the full edge lengths of the capsule's local box: the diameter across, the height along
// its axis. Radius 0.5 and height 2 on Y give (1, 2, 1); a height of 0.6 is raised to the
// diameter, giving a cube of 1.
glm::vec3 CapsuleBox(const CapsuleCollider& capsule) {
    const float diameter = 2.0f * capsule.radius;
    const float length = capsule.height > diameter ? capsule.height : diameter;
    glm::vec3 size(diameter);
    size[static_cast<int>(capsule.direction)] = length;
    return size;
}

}  // namespace

void AddStaticColliders(SceneObject& root, NavGeometry& geometry) {
    std::vector<Collider*> colliders;
    root.GetComponentsInChildren(colliders);
    // Dynamic casts pick the shape; a collider matching none of the four types adds nothing.
    for (Collider* collider : colliders) {
        // Enabled flags, not enable hooks: a level's surface bakes from its own enable hook, before its
        // children's colliders have had theirs.
        if (collider->isTrigger || !collider->Enabled() || !collider->Object().ActiveInHierarchy() ||
            collider->Object().GetComponentInParent<Rigidbody>() != nullptr) {
            continue;
        }
        const glm::mat4& toWorld = collider->GetTransform().LocalToWorld();
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            geometry.AddBox(toWorld, box->center, box->size);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            geometry.AddTriangles(mesh->vertices, mesh->indices, toWorld);
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
            // AddBox gets full edges here, so a radius of 0.5 becomes a cube of 1.
            geometry.AddBox(toWorld, sphere->center, glm::vec3(2.0f * sphere->radius));
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
            geometry.AddBox(toWorld, capsule->center, CapsuleBox(*capsule));
        }
    }
}

}  // namespace engine
