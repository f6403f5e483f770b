#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/shooting/Projectile.h"
#include "game/units/AnimationEventTrigger.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/Player.h"

namespace game {

// An enemy's throwing: while active, every `shootingFrequency` seconds it plays the throw, and at the
// release frame the projectile leaves the hand and flies to the player's centre. A projectile always
// arrives (the player cannot stop it), goes back to the pool and costs the player one health.
class EnemyShootingController : public engine::Component {
public:
    static constexpr const char* TypeName = "EnemyShootingController";

    // Designer.
    bool hasStartAttackDelay = false;
    // Base of the first wait; a random second is added so a crowd does not throw in step.
    float startAttackDelay = 0.0f;
    float shootingFrequency = 3.0f;
    // Flight time.
    float duration = 1.0f;
    engine::Ease ease = engine::Ease::Linear;
    // Takes the projectile into the hand before the throw animation rather than at its release.
    bool preloadProjectile = false;
    engine::Ref<Projectile> projectile;
    engine::Ref<engine::Transform> shootPoint;
    engine::Ref<EnemyAnimator> animator;
    // Played as the rock leaves the hand.
    std::string throwSound = "rockThrow";
    float throwVolume = 0.5f;

    void Reflect(engine::Fields& fields) override;

    void LoadTarget(Player* target);
    // Starts the throwing loop; nothing while it already runs.
    void Activate();
    // Stops the loop and any wait in it; projectiles in flight still arrive.
    void Deactivate();
    bool IsActive() const { return _isActive; }
    // The release frame of the throw animation.
    void ThrowProjectile();

    Player* Target() const { return _target.Get(); }
    // The projectile in the hand or last thrown.
    Projectile* CurrentProjectile() const { return _currentProjectile.Get(); }

private:
    engine::Routine ThrowingLoop();
    // Takes a projectile from the pool into the hand, unless one is still held there.
    void PrepareProjectile();
    AnimationEventTrigger* EventTrigger();

    engine::Ref<Player> _target;
    engine::Ref<Projectile> _currentProjectile;
    engine::Ref<AnimationEventTrigger> _eventTrigger;
    engine::RoutineHandle _loop;
    bool _isActive = false;
    // The current projectile sits in the hand, not yet thrown.
    bool _inHand = false;
};

}  // namespace game
