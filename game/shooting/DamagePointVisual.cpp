#include "game/shooting/DamagePointVisual.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/common/Unit.h"
#include "game/shooting/Bone.h"

namespace game {

void DamagePointVisual::Initialize() {
    _rnd = Object().GetComponent<engine::MeshRenderer>();
    if (engine::Transform* part = GetTransform().Parent()) {
        _surface = part->Object().GetComponent<engine::Collider>();
        // A bone's hit point is its collider's middle; other parts have theirs at their origin.
        const Bone* bone = part->Object().GetComponent<Bone>();
        _partCentre = bone != nullptr ? &bone->TargetHitPoint() : part;
    }
    // The material may say otherwise: the marker shows the same colour before the first aim as after.
    Paint(IdleColor());
    // Placed from the first late update on: a body made this frame has no physics to ask yet.
}

void DamagePointVisual::PlaceOnSurface() {
    engine::Collider* surface = _surface.Get();
    engine::Transform* centre = _partCentre.Get();
    const engine::Camera* eye = engine::Camera::Main(GetWorld());
    if (surface == nullptr || centre == nullptr || eye == nullptr) {
        return;
    }
    const glm::vec3 from = eye->GetTransform().Position();
    const glm::vec3 to = centre->Position();
    const glm::vec3 line = to - from;
    const float distance = glm::length(line);
    if (distance < 1e-4f) {
        return;
    }
    const glm::vec3 direction = line / distance;
    GetWorld().Get<engine::Physics>().RaycastAll(engine::Ray{from, direction}, _hits, distance,
                                                 engine::AllLayers, engine::QueryTriggerInteraction::Collide);
    // The first solid piece of this body on the way in: another part may lie over this one (a plate over
    // the belly, a shin over the knee pad), and then the marker sits on that part's skin instead.
    const Unit* body = surface->Object().GetComponentInParent<Unit>();
    for (const engine::RaycastHit& hit : _hits) {
        engine::SceneObject* touched = hit.Object();
        const bool ours = hit.collider == surface || (body != nullptr && touched != nullptr &&
                                                      touched->GetComponentInParent<Unit>() == body);
        if (ours && touched != &Object() && !hit.collider->isTrigger) {
            const float radius = 0.5f * GetTransform().LossyScale().x;
            GetTransform().SetPosition(hit.point - direction * (0.5f * radius));
            return;
        }
    }
}

void DamagePointVisual::OnLateUpdate() {
    // The body moves and turns; the player stays where they are.
    PlaceOnSurface();
}

void DamagePointVisual::OnAim() {
    if (_onAimDisposable.IsActive()) {
        // Still green: only push the revert further out.
        _onAimDisposable.Dispose();
    } else {
        Paint(AimedColor());
    }
    _onAimDisposable = GetWorld()
                           .Get<engine::Timers>()
                           .After(RevertDelay,
                                  [this] {
                                      Paint(IdleColor());
                                      _onAimDisposable = {};
                                  })
                           .BindTo(*this);
}

void DamagePointVisual::OnDestroy() {
    _onAimDisposable.Dispose();
}

void DamagePointVisual::Paint(const engine::Color& color) {
    if (engine::MeshRenderer* renderer = _rnd.Get()) {
        // Its own copy of the material, so other spheres keep their colour; it glows in the colour it shows.
        engine::Material& material = renderer->GetMaterial();
        material.color = color;
        material.emission = color;
    }
}

}  // namespace game
