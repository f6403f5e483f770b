#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/common/Health.h"
#include "game/common/TakeDamageInfo.h"
#include "game/common/Unit.h"
#include "game/shooting/DamagePoint.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/EnemyPainter.h"
#include "game/units/EnemySettings.h"
#include "game/units/EnemyShootingController.h"
#include "game/units/IExplodable.h"
#include "game/units/NavMeshMovement.h"
#include "game/units/RagdollController.h"
#include "game/units/SingleEnemyStateMachine.h"

namespace game {

class EnemyEventChannel;
class Player;

// An enemy a designer places in a level: it stands until play starts, walks up to the player, turns to
// it and throws until it dies. Its damage points hand it the hits; the killing one throws the ragdoll
// away from the shot. Blows and blasts kill through the same death.
class SingleEnemy : public Unit, public IExplodable {
public:
    static constexpr const char* TypeName = "SingleEnemy";

    // Designer.
    EnemySettings* Settings = nullptr;
    EnemyEventChannel* eventChannel = nullptr;
    // Shown while idle, hidden on death.
    std::vector<engine::Ref<engine::SceneObject>> objectsToHide;
    // The point the direction mark follows; exposed as Center().
    engine::Ref<engine::Transform> center;

    void Reflect(engine::Fields& fields) override;

    bool IsAlive() const;
    // The ragdoll's chest, which the blast pushes.
    engine::Rigidbody* Rigidbody() const override;

    // Faces the player (about the vertical only) and hands it to the throwing.
    void Load(Player& target);
    // A damage point's hit: health, the hit report, then hurt or death.
    void ApplyDamage(TakeDamageInfo info, bool isHead);
    // A blow from a falling object.
    void ApplyDamage(int damage);
    // A blast kills whatever the damage; its push reaches the ragdoll through Rigidbody().
    void Explode(const glm::vec3& force, float damage) override;
    void Reset() override;
    // Dies the way a shot kills it: lethal damage through one of its damage points.
    void Kill();

    // Tuning in use: the designer's settings, or the defaults when none are set.
    const EnemySettings& Tuning() const { return Settings != nullptr ? *Settings : _defaultSettings; }
    SingleEnemyStateMachine* GetStateMachine() const { return _stateMachine.Get(); }
    // Null when the designer set none.
    engine::Transform* Center() const { return center.Get(); }
    EnemyAnimator* Animator() const { return _animator.Get(); }
    NavMeshMovement* Movement() const { return _movement.Get(); }
    EnemyShootingController* Shooting() const { return _shooting.Get(); }
    EnemyPainter* Painter() const { return _painter.Get(); }
    RagdollController* Ragdoll() const { return _ragdoll.Get(); }
    // The player's transform once loaded.
    engine::Transform* Target() const { return _target.Get(); }
    Health* GetHealth() const { return _health.Get(); }
    const std::vector<engine::Ref<DamagePoint>>& DamagePoints() const { return _damagePoints; }

    // Shows or hides objectsToHide (the idle states show them, death hides them).
    void SetObjectsVisible(bool visible);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The end shared by every kind of death: the logic's "Die" and the Dead report. The ragdoll is the
    // caller's, since a shot pushes it and a blast or a blow only lets it fall.
    void Die();

    EnemySettings _defaultSettings;
    engine::Ref<SingleEnemyStateMachine> _stateMachine;
    engine::Ref<EnemyAnimator> _animator;
    engine::Ref<NavMeshMovement> _movement;
    engine::Ref<EnemyShootingController> _shooting;
    engine::Ref<EnemyPainter> _painter;
    engine::Ref<RagdollController> _ragdoll;
    engine::Ref<engine::Transform> _target;
    engine::Ref<Health> _health;
    std::vector<engine::Ref<DamagePoint>> _damagePoints;
};

}  // namespace game
