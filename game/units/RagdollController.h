#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Switches one character body between animated (kinematic parts on the alive layer, the animator
// posing the bones) and ragdoll (simulated parts on the ragdoll layer, the animator off). Going back
// restores the pose stored by Initialize, so a body can be used again.
class RagdollController : public engine::Component {
public:
    static constexpr const char* TypeName = "RagdollController";

    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> chest;
    engine::LayerMask ignorePickPartsLayers;
    std::string enabledLayerName = "Ragdoll";
    std::string disabledLayerName = "Enemy";

    void Reflect(engine::Fields& fields) override;

    // Collects the parts under `root` and stores their pose; with `deactivate`, goes to animated mode.
    // Always ends in animated mode as far as IsActive is concerned.
    RagdollController& Initialize(bool deactivate);
    void Activate();
    // Back to animated mode and the stored pose; nothing when already animated.
    void Deactivate();
    // Goes ragdoll and pushes `rb` by an impulse; nothing when already a ragdoll (the first push wins).
    void Push(engine::Rigidbody& rb, const glm::vec3& force);
    // Goes ragdoll and changes the chest's velocity by `force`; nothing when already a ragdoll.
    void PushChest(const glm::vec3& force);

    bool IsActive() const { return _isActive; }
    engine::Rigidbody* Chest() const { return chest.Get(); }
    const std::vector<engine::Ref<engine::Rigidbody>>& RigidbodyParts() const { return _rigidbodies; }

private:
    void SetPartsLayer(int layer);
    void SetAnimatorEnabled(bool enabled);

    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::Transform>> _parts;
    std::vector<glm::vec3> _localPositions;
    std::vector<glm::quat> _localRotations;
    int _enabledLayer = -1;
    int _disabledLayer = -1;
    bool _isActive = true;
};

void RegisterRagdollTypes(engine::TypeRegistry& types);

}  // namespace game
