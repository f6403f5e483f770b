/*
 * Switches a character's parts between animated and simulated. Initialize must run first: it
 * gathers the parts, records their pose and looks up the two layers that the later switches use.
 * Activate and Deactivate then flip the bodies, layers and animator together, and the pushes go
 * through Activate so that the force meets a simulated body. _isActive guards the pushes and
 * Deactivate against repeating a switch.
 */
#include "game/units/RagdollController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

void CollectTransforms(engine::Transform& transform, std::vector<engine::Ref<engine::Transform>>& out) {
    // The parent goes in before its children, and the root itself is part of the list.
    out.emplace_back(&transform);
    for (engine::Transform* child : transform.Children()) {
        CollectTransforms(*child, out);
    }
}

bool InMask(int layer, int mask) {
    // The range check comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined. Layer 3 with mask 8 matches, since 1 << 3 is 8.
    return layer >= 0 && layer < 32 &&
           (static_cast<unsigned>(mask) & (1u << static_cast<unsigned>(layer))) != 0;
}

}  // namespace

void RagdollController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, root);
    LONGSHOT_FIELD(fields, animator);
    LONGSHOT_FIELD(fields, chest);
    LONGSHOT_FIELD(fields, ignorePickPartsLayers);
    LONGSHOT_FIELD(fields, enabledLayerName);
    LONGSHOT_FIELD(fields, disabledLayerName);
}

RagdollController& RagdollController::Initialize(bool deactivate) {
    // Emptied so that a repeated call collects the parts and their current pose anew instead of
    // appending to the old lists.
    _parts.clear();
    _colliders.clear();
    _rigidbodies.clear();
    _localPositions.clear();
    _localRotations.clear();
    engine::Physics& physics = GetWorld().Get<engine::Physics>();
    if (engine::Transform* top = root.Get()) {
        CollectTransforms(*top, _parts);
        std::vector<engine::Collider*> colliders;
        std::vector<engine::Rigidbody*> bodies;
        top->Object().GetComponentsInChildren(colliders);
        top->Object().GetComponentsInChildren(bodies);
        const int mask = physics.MaskOf(ignorePickPartsLayers);
        // The two filters are opposite on purpose: colliders on the mask's layers stay out of the switch,
        // while only bodies on those layers take part.
        for (engine::Collider* collider : colliders) {
            // An empty mask turns filtering off for both lists.
            if (mask == 0 || !InMask(collider->Object().Layer(), mask)) {
                _colliders.emplace_back(collider);
            }
        }
        for (engine::Rigidbody* body : bodies) {
            if (mask == 0 || InMask(body->Object().Layer(), mask)) {
                _rigidbodies.emplace_back(body);
            }
        }
    } else {
        GetWorld().GetLog().Warning("RagdollController on '{}' has no root", Object().Name());
    }
    // Both pose lists stay index for index with _parts, which Deactivate relies on when restoring.
    for (const auto& part : _parts) {
        _localPositions.push_back(part->LocalPosition());
        _localRotations.push_back(part->LocalRotation());
    }
    _enabledLayer = physics.NameToLayer(enabledLayerName);
    _disabledLayer = physics.NameToLayer(disabledLayerName);
    // A missing layer is not fatal: SetPartsLayer skips a negative layer and leaves the colliders
    // where they are. If both names are missing, only the enabled one is logged.
    if (_enabledLayer < 0 || _disabledLayer < 0) {
        GetWorld().GetLog().Warning("RagdollController on '{}': no layer named '{}'", Object().Name(),
                                    _enabledLayer < 0 ? enabledLayerName : disabledLayerName);
    }
    // Comes after the pose and layers are stored, since Deactivate applies both. _isActive starts
    // out true, so the first call gets past the guard there.
    if (deactivate) {
        Deactivate();
    }
    _isActive = false;
    return *this;
}

void RagdollController::Activate() {
    _isActive = true;
    for (const auto& body : _rigidbodies) {
        if (body) {
            body->SetIsKinematic(false);
        }
    }
    SetPartsLayer(_enabledLayer);
    // With the animator off, it no longer poses the bones that the simulation now moves.
    SetAnimatorEnabled(false);
}

void RagdollController::Deactivate() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    // Bodies turn kinematic before the pose is restored, so the simulation stops driving the parts
    // being put back. The animator takes over last.
    for (const auto& body : _rigidbodies) {
        if (body) {
            body->SetIsKinematic(true);
        }
    }
    SetPartsLayer(_disabledLayer);
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (engine::Transform* part = _parts[i].Get()) {
            part->SetLocalPositionAndRotation(_localPositions[i], _localRotations[i]);
        }
    }
    SetAnimatorEnabled(true);
}

void RagdollController::Push(engine::Rigidbody& rb, const glm::vec3& force) {
    if (_isActive) {
        return;
    }
    // The switch has to come before the force, because a kinematic body does not respond to
    // forces.
    Activate();
    rb.AddForce(force, engine::ForceMode::Impulse);
}

void RagdollController::PushChest(const glm::vec3& force) {
    if (_isActive) {
        return;
    }
    Activate();
    if (engine::Rigidbody* body = chest.Get()) {
        // A velocity change ignores mass, so a force of length 10 adds 10 units per second to a
        // light or a heavy chest alike. Without a chest the body still goes ragdoll, just
        // unpushed.
        body->AddForce(force, engine::ForceMode::VelocityChange);
    } else {
        GetWorld().GetLog().Warning("RagdollController on '{}' has no chest to push", Object().Name());
    }
}

void RagdollController::SetPartsLayer(int layer) {
    // Every collider of the body takes part in the switch, whichever layer it was on.
    for (const auto& collider : _colliders) {
        if (collider) {
            collider->SetEnabled(true);
            if (layer >= 0) {
                collider->Object().SetLayer(layer);
            }
        }
    }
}

void RagdollController::SetAnimatorEnabled(bool enabled) {
    if (engine::Animator* posing = animator.Get()) {
        posing->SetEnabled(enabled);
    }
}

void RegisterRagdollTypes(engine::TypeRegistry& types) {
    types.Register<RagdollController>();
}

}  // namespace game
