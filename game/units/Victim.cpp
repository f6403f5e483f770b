#include "game/units/Victim.h"

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ui/HelpPlate.h"
#include "game/units/EnemyPainter.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/VictimRandomNavMeshWandering.h"

namespace game {

namespace {

constexpr float RunCrossFadeSeconds = 0.1f;

// The animator's state on layer 0 lasts this many seconds at speed 1; 1 when it has no such state.
// The transform named `name` in `root`'s hierarchy, `root` included, depth-first.
engine::Transform* FindByName(engine::Transform& root, const std::string& name) {
    if (root.Object().Name() == name) {
        return &root;
    }
    // A child's whole subtree is searched before its next sibling, so among duplicate names the
    // first in that order wins.
    for (engine::Transform* child : root.Children()) {
        if (engine::Transform* found = FindByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

float StateLength(const engine::Animator& animator, int stateHash) {
    const engine::AnimatorController* controller = animator.Controller();
    if (controller == nullptr || controller->Layers().empty()) {
        return 1.0f;
    }
    const int index = controller->FindState(0, stateHash);
    if (index < 0) {
        return 1.0f;
    }
    const float length = controller->Layers()[0].states[static_cast<std::size_t>(index)].ClipLength();
    // A clip of zero length also counts as 1 second, because the caller divides by the result.
    return length > 0.0f ? length : 1.0f;
}

}  // namespace

void Victim::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, forcePower);
    LONGSHOT_FIELD(fields, forceDirection);
    LONGSHOT_FIELD(fields, gravityModifier);
    LONGSHOT_FIELD(fields, helpPlate);
    LONGSHOT_FIELD(fields, appearances);
}

void Victim::OnEnable() {
    _isAlive = true;
    _stillFor = 0.0f;
    _painter = Object().GetComponent<EnemyPainter>();
    ChooseAppearance();
    engine::SceneObject* body = _selectedAppearance.Get();
    _ragdollController = body != nullptr ? body->GetComponentInChildren<RagdollController>() : nullptr;
    if (RagdollController* ragdoll = _ragdollController.Get()) {
        ragdoll->Initialize(true);
    }
    _animator = body != nullptr ? body->GetComponentInChildren<engine::Animator>() : nullptr;
    if (engine::Animator* animator = _animator.Get()) {
        animator->Play(_idleHash, 0, GetWorld().GetRandom().Value());
    }
    _wandering = Object().GetComponent<VictimRandomNavMeshWandering>();
}

void Victim::ChooseAppearance() {
    _selectedAppearance = nullptr;
    if (appearances.empty()) {
        return;
    }
    // The result is used as an index, so this relies on Range leaving out its upper bound.
    const int picked = GetWorld().GetRandom().Range(0, static_cast<int>(appearances.size()));
    // All bodies are hidden first, so one picked earlier or left active in the level does not show
    // beside the new one.
    for (const auto& appearance : appearances) {
        if (engine::SceneObject* object = appearance.Get()) {
            object->SetActive(false);
        }
    }
    engine::SceneObject* chosen = appearances[static_cast<std::size_t>(picked)].Get();
    // An empty slot can be picked. Then no body is shown, and OnEnable finds neither ragdoll nor
    // animator.
    if (chosen == nullptr) {
        return;
    }
    chosen->SetActive(true);
    _selectedAppearance = chosen;
    FollowWithHelpPlate(*chosen);
    if (EnemyPainter* painter = _painter.Get()) {
        // Our bodies are many primitives: the painter takes the first one and everything under the body.
        painter->LoadRenderer(chosen->GetComponentInChildren<engine::MeshRenderer>(),
                              &chosen->GetTransform());
    }
}

void Victim::FollowWithHelpPlate(engine::SceneObject& body) {
    engine::SceneObject* plateObject = helpPlate.Get();
    HelpPlate* plate = plateObject != nullptr ? plateObject->GetComponent<HelpPlate>() : nullptr;
    engine::Transform* head = plate != nullptr ? plate->head.Get() : nullptr;
    if (head == nullptr || head->Object().Name().empty()) {
        return;
    }
    // The sign points at one body's head; the same bone of the body shown takes over.
    if (engine::Transform* shown = FindByName(body.GetTransform(), head->Object().Name())) {
        plate->head = shown;
    }
}

void Victim::Activate(Player* player) {
    // Drops a sign still pending from an earlier activation, so two calls never wait at once.
    _delayedTween.Kill();
    const float delay = GetWorld().GetRandom().Value();
    _delayedTween = GetWorld().Get<engine::Tweens>().DelayedCall(delay, [this] { ShowHelpPlate(); });
    // The callback holds a raw pointer to this victim, hence the link between the tween and the
    // component.
    _delayedTween.SetLink(*this);
    _player = player;
    if (VictimRandomNavMeshWandering* wandering = _wandering.Get()) {
        wandering->RefreshTargetPosition();
    }
    if (engine::Animator* animator = _animator.Get()) {
        // A random start inside the run cycle, so the crowd does not run in step.
        const float offsetSeconds = GetWorld().GetRandom().Value();
        // Dividing by the state's length turns seconds into a fraction of the cycle: 0.5 seconds
        // into a 2 second clip starts at 0.25.
        animator->CrossFade(_runHash, RunCrossFadeSeconds, 0,
                            offsetSeconds / StateLength(*animator, _runHash));
    }
}

void Victim::ShowHelpPlate() {
    if (engine::SceneObject* plate = helpPlate.Get()) {
        plate->SetActive(true);
    }
}

void Victim::TakeDamage(const glm::vec3& force) {
    // The flag is tested here and cleared just below, which limits the charge to one kick. Without
    // a player the victim still falls, at no cost.
    if (_isAlive) {
        if (Player* player = _player.Get()) {
            player->TakeDamage(1.0f);
        }
    }
    _isAlive = false;

    // Only the heading of the force counts, not its strength. With the default settings a force of
    // (3, 7, 4) flattens to (0.6, 0, 0.8) and pushes with (5.4, 5.4, 7.2). A purely vertical force
    // has no heading, and the zero vector then avoids a division by zero and leaves a push
    // straight up.
    glm::vec3 flat(force.x, 0.0f, force.z);
    const float length = glm::length(flat);
    flat = length > 0.0f ? flat / length : glm::vec3(0.0f);
    if (RagdollController* ragdoll = _ragdollController.Get()) {
        // Does nothing once the body is a ragdoll: a second kick does not push again.
        ragdoll->PushChest(
            glm::vec3(flat.x * forcePower, forceDirection.y * forcePower, flat.z * forcePower));
    }

    if (VictimRandomNavMeshWandering* wandering = _wandering.Get()) {
        // Once the agent is off, a retry the wandering still has waiting picks no new point.
        if (NavMeshMovement* movement = wandering->Movement()) {
            movement->DeactivateAgent();
        }
    }
    if (EnemyPainter* painter = _painter.Get()) {
        painter->Paint();
    }
    // The tween is killed as well as the sign hidden: a kick during the delay would otherwise let
    // the sign appear over the fallen body.
    _delayedTween.Kill();
    if (engine::SceneObject* plate = helpPlate.Get()) {
        plate->SetActive(false);
    }
}

void Victim::OnFixedUpdate() {
    RagdollController* ragdoll = _ragdollController.Get();
    if (ragdoll == nullptr || !ragdoll->IsActive()) {
        return;
    }
    // Once the body lies still the pull stops, so it can settle and sleep (the light limbs otherwise
    // tremble against their joints for good); anything that moves it again brings the pull back.
    const float dt = GetWorld().GetTime().FixedDeltaTime();
    bool still = true;
    for (const auto& part : ragdoll->RigidbodyParts()) {
        if (const engine::Rigidbody* body = part.Get(); body != nullptr && !body->IsSleeping()) {
            const glm::vec3 v = body->Velocity();
            still = still && glm::dot(v, v) < RestSpeed * RestSpeed;
        }
    }
    _stillFor = still ? _stillFor + dt : 0.0f;
    if (_stillFor >= RestSeconds) {
        return;
    }
    // The same pull on every part, whatever it weighs: the light limbs trail down faster than the hips.
    const glm::vec3 extra = GetWorld().Get<engine::Physics>().Gravity() * gravityModifier;
    for (const auto& part : ragdoll->RigidbodyParts()) {
        if (engine::Rigidbody* body = part.Get(); body != nullptr && !body->IsSleeping()) {
            body->AddForce(extra, engine::ForceMode::Force);
        }
    }
}

}  // namespace game
