/*
 * Copies the geometry of the renderer's mesh into the mesh collider on the same object. This
 * happens on every enable, so a mesh changed later reaches the collider only at the next one.
 */
#include "game/props/RoadColliderPicker.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void RoadColliderPicker::CheckContent(std::vector<std::string>& outProblems) const {
    if (Object().GetComponent<engine::MeshCollider>() == nullptr ||
        Object().GetComponent<engine::MeshRenderer>() == nullptr) {
        outProblems.emplace_back("a road collider picker needs a MeshCollider and a MeshRenderer beside it");
    }
}

void RoadColliderPicker::OnEnable() {
    auto* collider = Object().GetComponent<engine::MeshCollider>();
    const auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (collider == nullptr || renderer == nullptr) {
        return;
    }
    const engine::MeshData mesh = engine::MakePrimitive(renderer->mesh);
    std::vector<glm::vec3> vertices;
    vertices.reserve(mesh.vertices.size());
    // Collision needs only the positions. Their order is kept, so the indices still point at the
    // right corners: a quad of 4 vertices and 6 indices passes on 4 positions and the same 6
    // indices.
    for (const engine::MeshVertex& vertex : mesh.vertices) {
        vertices.push_back(vertex.position);
    }
    collider->SetMesh(std::move(vertices), std::vector<int>(mesh.indices.begin(), mesh.indices.end()));
}

}  // namespace game
