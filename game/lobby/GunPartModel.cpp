/*
 * Turns a plain art model into a usable lobby part. The model's renderers are first measured into
 * one box in the model's own space, and that box then places and sizes whatever is missing: the
 * collider and, on a gun body, the three attachment points. Components already on the model are
 * left alone.
 */
#include "game/lobby/GunPartModel.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/lobby/GunPart.h"
#include "game/lobby/LobbyGun.h"
#include "game/lobby/LobbyGunPoints.h"

namespace game {
namespace {

// A small model still gets a box a finger can find.
constexpr float MinPickSize = 0.12f;

engine::Transform& MakePoint(engine::SceneObject& model, const char* name, const glm::vec3& at) {
    engine::SceneObject& point = model.GetScene().CreateObject(name, &model.GetTransform());
    point.GetTransform().SetLocalPosition(at);
    return point.GetTransform();
}

}  // namespace

ModelBounds MeasureModel(const engine::SceneObject& model) {
    ModelBounds bounds;
    std::vector<engine::MeshRenderer*> renderers;
    model.GetComponentsInChildren<engine::MeshRenderer>(renderers, true);
    const glm::mat4 toModel = model.GetTransform().WorldToLocal();
    for (const engine::MeshRenderer* renderer : renderers) {
        // Goes through world space and back into the model's, so the box does not depend on where
        // the model stands or how its children are nested.
        const glm::mat4 toRoot = toModel * renderer->GetTransform().LocalToWorld();
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of corner choose the sign of x, y and z: corner 5 (binary 101) is
            // (0.5, -0.5, 0.5).
            const glm::vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                  (corner & 4) ? 0.5f : -0.5f);
            const glm::vec3 p = glm::vec3(toRoot * glm::vec4(local, 1.0f));
            // The first corner replaces the zero defaults; merging with them would stretch the box
            // to the model's origin.
            bounds.min = bounds.empty ? p : glm::min(bounds.min, p);
            bounds.max = bounds.empty ? p : glm::max(bounds.max, p);
            bounds.empty = false;
        }
    }
    return bounds;
}

GunPart& PrepareGunPartModel(engine::SceneObject& model, LobbyGunPartType type) {
    GunPart* part = model.GetComponent<GunPart>();
    if (part == nullptr) {
        part =
            type == LobbyGunPartType::Power ? model.AddComponent<GunPower>() : model.AddComponent<GunPart>();
        // Only a part added here takes the type passed in. One the model brought along keeps its
        // own, and that type decides below whether the gun body's points are made.
        part->Type = type;
    }
    const ModelBounds bounds = MeasureModel(model);
    if (model.GetComponent<engine::Collider>() == nullptr) {
        auto* box = model.AddComponent<engine::BoxCollider>();
        box->center = bounds.Center();
        // Raises each axis separately, so a plate 0.02 thick becomes 0.12 thick and keeps its
        // width. A model without renderers gets a 0.12 cube at its origin.
        box->size = glm::max(bounds.Size(), glm::vec3(MinPickSize));
    }
    if (part->Type == LobbyGunPartType::Gun) {
        auto* points = model.GetComponent<LobbyGunPoints>();
        if (points == nullptr) {
            points = model.AddComponent<LobbyGunPoints>();
            const glm::vec3 c = bounds.Center();
            points->aimPoint = &MakePoint(model, "AimPoint", {c.x, bounds.max.y, c.z});
            points->centerPoint = &MakePoint(model, "CenterPoint", c);
            points->gunPoint = &MakePoint(model, "GunPoint", {c.x, c.y, bounds.max.z});
        }
        if (model.GetComponent<LobbyGun>() == nullptr) {
            model.AddComponent<LobbyGun>();
        }
    }
    return *part;
}

}  // namespace game
