#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/foundation/NameHash.h"
#include "game/units/EnemyPainter.h"
#include "game/units/Player.h"
#include "game/units/RagdollController.h"
#include "game/units/VictimRandomNavMeshWandering.h"

namespace game {

// A civilian the player protects. Idle until play starts, then it runs from random point to random
// point with a help sign over its head; a boss's kick throws it as a ragdoll with the dead look and
// costs the player one health. Only the first kick counts: a dead victim is neither charged nor pushed
// again. While its ragdoll is active, every body part falls with extra gravity.
class Victim : public engine::Component {
public:
    static constexpr const char* TypeName = "Victim";
    // After the body parts and the wandering it takes on enabling have woken.
    static constexpr int ExecutionOrder = 10;

    // Designer.
    float forcePower = 9.0f;
    // Only the vertical component is used: the upward part of the push.
    glm::vec3 forceDirection{0.0f, 0.6f, 0.0f};
    // Extra gravity on the ragdoll, as a multiple of world gravity.
    float gravityModifier = 1.5f;
    engine::Ref<engine::SceneObject> helpPlate;
    std::vector<engine::Ref<engine::SceneObject>> appearances;

    void Reflect(engine::Fields& fields) override;

    // Starts the run and schedules the help sign; `player` pays for the victim's loss (may be null).
    void Activate(Player* player);
    // The boss's kick: `force` gives the horizontal direction of the push.
    void TakeDamage(const glm::vec3& force);

    bool IsAlive() const { return _isAlive; }
    engine::SceneObject* SelectedAppearance() const { return _selectedAppearance.Get(); }
    RagdollController* Ragdoll() const { return _ragdollController.Get(); }
    VictimRandomNavMeshWandering* Wandering() const { return _wandering.Get(); }

protected:
    void OnEnable() override;
    void OnFixedUpdate() override;

private:
    void ChooseAppearance();
    void FollowWithHelpPlate(engine::SceneObject& body);
    void ShowHelpPlate();

    engine::Ref<engine::SceneObject> _selectedAppearance;
    engine::Ref<RagdollController> _ragdollController;
    engine::Ref<EnemyPainter> _painter;
    engine::Ref<Player> _player;
    engine::Ref<VictimRandomNavMeshWandering> _wandering;
    engine::Ref<engine::Animator> _animator;
    static constexpr int _idleHash = StringToHash("Idle");
    static constexpr int _runHash = StringToHash("Running");
    bool _isAlive = true;
    engine::Tween _delayedTween;
    // Every part below this speed for this long: the ragdoll is at rest.
    static constexpr float RestSpeed = 0.25f;
    static constexpr float RestSeconds = 0.5f;
    float _stillFor = 0.0f;
};

}  // namespace game
