/*
 * Draws physics shapes and the navmesh as coloured debug lines. The constructor hooks Update into
 * the Layout phase, and each call adds the collider wireframes afresh, then checks whether the
 * navmesh lines are out of date. Those lines are rebuilt only on a change: the navmesh is written
 * as OBJ text into a memory stream, and ObjEdges parses it back into unique edges. The navmesh
 * state last seen is kept between frames to detect that change.
 */
#include "app/PhysicsDebugView.h"

#include <algorithm>
#include <istream>
#include <set>
#include <sstream>
#include <utility>

#include "app/NavMeshDump.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace app {
namespace {

const engine::Color SolidColor = engine::Color::FromBytes(80, 255, 120);
const engine::Color TriggerColor = engine::Color::FromBytes(255, 220, 60);
const engine::Color NavMeshColor = engine::Color::FromBytes(60, 200, 255);

// Index of an OBJ face corner ("7", "7/2", "7//3"; negative counts from the end); 0 when unreadable.
long FaceIndex(const std::string& token, std::size_t vertexCount) {
    long index = 0;
    try {
        // Without a slash, find gives npos and substr keeps the whole token. std::stol throws on
        // text with no leading number or one out of range, hence the catch.
        index = std::stol(token.substr(0, token.find('/')));
    } catch (...) {
        return 0;
    }
    if (index < 0) {
        // With 8 vertices read, -1 becomes 8 and -8 becomes 1; -9 becomes 0, which the caller
        // rejects.
        index += static_cast<long>(vertexCount) + 1;
    }
    return index;
}

}  // namespace

std::vector<engine::DebugLine> ObjEdges(std::istream& obj, engine::Color color) {
    std::vector<glm::vec3> vertices;
    std::set<std::pair<long, long>> edges;
    std::vector<engine::DebugLine> lines;
    for (std::string line; std::getline(obj, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "v") {
            glm::vec3 v{0.0f};
            fields >> v.x >> v.y >> v.z;
            vertices.push_back(v);
        } else if (kind == "f") {
            std::vector<long> corners;
            for (std::string token; fields >> token;) {
                corners.push_back(FaceIndex(token, vertices.size()));
            }
            // Indices are checked against the vertices read so far, so a face must follow the
            // vertices it names. One bad corner drops the whole face.
            const bool valid =
                corners.size() >= 3 && std::all_of(corners.begin(), corners.end(), [&](long i) {
                    return i >= 1 && i <= static_cast<long>(vertices.size());
                });
            if (!valid) {
                continue;
            }
            for (std::size_t k = 0; k < corners.size(); ++k) {
                const long a = corners[k];
                // The modulo closes the outline: corners 3, 5, 9 give 3-5, 5-9 and 9-3.
                const long b = corners[(k + 1) % corners.size()];
                // Ordering the pair makes 5-3 and 3-5 the same key, so a neighbouring face adds no
                // second line.
                if (edges.insert({std::min(a, b), std::max(a, b)}).second) {
                    lines.push_back(engine::DebugLine{vertices[static_cast<std::size_t>(a - 1)],
                                                      vertices[static_cast<std::size_t>(b - 1)], color});
                }
            }
        }
    }
    return lines;
}

PhysicsDebugView::PhysicsDebugView(engine::World& world)
    : world_(world), lines_(world.Get<engine::DebugLines>()) {
    // The callback holds this, so the object must stay at its address while connected.
    phase_ = world.Phase(engine::FramePhase::Layout).Connect([this] { Update(); });
}

void PhysicsDebugView::Update() {
    AddColliders();
    RefreshNavMesh();
}

void PhysicsDebugView::AddColliders() {
    std::vector<engine::Collider*> colliders;
    world_.ActiveScene().FindComponents(colliders);
    for (const engine::Collider* collider : colliders) {
        if (!collider->IsActiveAndEnabled()) {
            continue;
        }
        const engine::Transform& t = collider->GetTransform();
        const glm::vec3 scale = glm::abs(t.LossyScale());
        const glm::vec3 center = t.TransformPoint(collider->center);
        const glm::quat rotation = t.Rotation();
        const engine::Color color = collider->isTrigger ? TriggerColor : SolidColor;
        // The same sizes the physics gives the shapes at this scale.
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
            lines_.AddBox(center, rotation, glm::abs(box->size * scale), color);
        } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider)) {
            // A sphere stays round under uneven scale: radius 0.5 at scale (1, 3, 2) is drawn as
            // 1.5.
            const float largest = std::max(scale.x, std::max(scale.y, scale.z));
            lines_.AddSphere(center, rotation, std::abs(sphere->radius) * largest, color);
        } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(collider)) {
            const int axis = static_cast<int>(capsule->direction);
            // The radius follows the larger scale of the two other axes. For axis 1 at scale (2,
            // 3, 1), radius 0.5 becomes 1 and height 2 becomes 6.
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            lines_.AddCapsule(center, rotation, axis, std::abs(capsule->radius) * across,
                              std::abs(capsule->height) * scale[axis], color);
        }
    }
}

void PhysicsDebugView::RefreshNavMesh() {
    auto* navigation = world_.Find<engine::NavigationService>();
    if (navigation == nullptr) {
        return;
    }
    const bool has = navigation->HasNavMesh();
    // A difference in any of the three is enough, so a new bake count under the same key still
    // rebuilds.
    if (has == navShown_ && navigation->CurrentKey() == navKey_ && navigation->BakeCount() == navBakes_) {
        return;
    }
    navShown_ = has;
    navKey_ = navigation->CurrentKey();
    navBakes_ = navigation->BakeCount();
    // This empties the whole persistent list, so the old edges also go when there is no navmesh
    // now or writing it fails.
    lines_.Persistent().clear();
    std::stringstream obj;
    if (has && WriteNavMeshObj(*navigation, obj)) {
        lines_.Persistent() = ObjEdges(obj, NavMeshColor);
    }
}

}  // namespace app
