#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleValues.h"
#include "game/common/Health.h"
#include "game/common/TakeDamageInfo.h"
#include "game/common/Unit.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/IFinalBulletTarget.h"
#include "game/shooting/IShootBoss.h"
#include "game/units/APath.h"
#include "game/units/BossAttack.h"
#include "game/units/BossStateMachine.h"
#include "game/units/CharacterPoints.h"
#include "game/units/EnemyAnimator.h"
#include "game/units/IExplodable.h"
#include "game/units/LoadBossData.h"
#include "game/units/MoveToTargetPosition.h"
#include "game/units/PathFollower.h"
#include "game/units/RagdollController.h"
#include "game/units/WanderBetweenPoints.h"

namespace game {

class EnemyEventChannel;

// A level's boss: many damage points, a health bar, a behaviour run by the states of its logic animator,
// a melee attack and a ragdoll for its death. From the second level on one of its damage points is an
// extra weak spot (double damage) that jumps to another point whenever it is hit.
//
// The approach path (PathToPlayer) comes with the level's boss data: the spawner calls SetPathToPlayer
// before Load. A boss without one walks straight for the player: its approach waypoint is the player's
// position and arriving there starts the melee attack. Bodies here have no active-ragdoll controller, so
// the ragdoll always starts animated and the death state only pushes it.
class BossController : public Unit, public IExplodable, public IShootBoss, public IFinalBulletTarget {
public:
    static constexpr const char* TypeName = "BossController";
    // What is left of the health while the last bullet flies.
    static constexpr float WaitForDeathHealth = 0.1f;

    // Designer.
    EnemyEventChannel* eventChannel = nullptr;
    // Read by the level loader for the last bullet's blood.
    engine::MinMaxGradient bloodColor;
    engine::Material* extraDamagePointMaterial = nullptr;
    glm::vec3 extraDamagePointsScale{0.1f, 0.1f, 0.1f};

    void Reflect(engine::Fields& fields) override;

    // Takes the level's data; with a wandering path the boss starts pacing it.
    void Load(const LoadBossData& data);
    void SetPathToPlayer(APath* path);
    void MoveToPlayer();

    // A damage-point hit (the point has already scaled the damage).
    void TakeDamage(TakeDamageInfo info, bool isHead);
    // A blow without a body part: `damage` x `multiplier` health, `multiplier` shown on the bar.
    void TakeDamage(float damage, float multiplier);
    // The last bullet arrived: dies whatever is left.
    void TryKill(const TakeDamageInfo& info) override;
    // Developer "kill all": a lethal hit through a damage point, as a shot would deal it.
    void Kill();

    void CreateExtraDamagePoint();
    void ResetCurrentExtraDamagePoint();

    void Reset() override;

    // IExplodable: a blast takes no health from a boss and has nothing to push.
    engine::Rigidbody* Rigidbody() const override { return nullptr; }
    void Explode(const glm::vec3& force, float damage) override;

    // IShootBoss.
    float HealthValue() const override;
    bool IsAlive() const override;
    void WaitForDeath() override;

    // IFinalBulletTarget.
    bool HasRagdoll(const engine::SceneObject& part) const override;
    void PushRagdoll(engine::Rigidbody& part, const glm::vec3& force) override;
    engine::Transform* CenterPoint() const override;
    engine::Transform* FinalLookPoint() const override;

    // Forwards to the current state (the victim hunt watches for finish zones).
    void OnTriggerEnter(engine::Collider& other) override;

    EnemyAnimator* GetAnimator() const { return _animator.Get(); }
    BossAttack* GetAttack() const { return _attack.Get(); }
    Health* GetHealth() const { return _health.Get(); }
    BossStateMachine* GetStateMachine() const { return _stateMachine.Get(); }
    CharacterPoints* GetPoints() const { return _points.Get(); }
    RagdollController* GetRagdoll() const { return _ragdoll.Get(); }
    WanderBetweenPoints* GetWanderBetweenPoints() const { return _wanderBetweenPoints.Get(); }
    PathFollower* GetPathFollower() const { return _pathFollower.Get(); }
    MoveToTargetPosition* GetMoveToTargetPosition() const { return _moveToTargetPosition.Get(); }
    engine::Transform* Target() const { return _target.Get(); }
    APath* WanderingPath() const;
    APath* PathToPlayer() const;
    const TakeDamageInfo& DeathDamageInfo() const { return _deathDamageInfo; }
    // The killing hit's body part while it still exists.
    engine::Rigidbody* DeathHitPart() const { return _deathHitPart.Get(); }
    DamagePoint* CurrentExtraDamagePoint() const { return _currentExtraDamagePoint.Get(); }
    engine::SceneObject* CurrentExtraDamagePointVisual() const {
        return _currentExtraDamagePointVisual.Get();
    }
    const std::vector<engine::Ref<DamagePoint>>& DamagePoints() const { return _damagePoints; }
    const std::vector<engine::Ref<DamagePoint>>& DamagePointsAllowed() const { return _damagePointsAllowed; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The ragdoll `part` belongs to, else the body's own.
    RagdollController* RagdollOf(const engine::SceneObject& part) const;
    void OnDamagePointHit(TakeDamageInfo info, bool isHead);
    void Die(const TakeDamageInfo& info);
    void RememberDeath(const TakeDamageInfo& info);
    static float DisplayedMultiplier(const DamagePoint* point);

    engine::Ref<EnemyAnimator> _animator;
    engine::Ref<BossAttack> _attack;
    engine::Ref<Health> _health;
    engine::Ref<BossStateMachine> _stateMachine;
    engine::Ref<CharacterPoints> _points;
    engine::Ref<RagdollController> _ragdoll;
    engine::Ref<WanderBetweenPoints> _wanderBetweenPoints;
    engine::Ref<PathFollower> _pathFollower;
    engine::Ref<MoveToTargetPosition> _moveToTargetPosition;
    engine::Ref<engine::Transform> _target;
    engine::Ref<APath> _wanderingPath;
    engine::Ref<APath> _pathToPlayer;
    TakeDamageInfo _deathDamageInfo;
    engine::Ref<engine::Rigidbody> _deathHitPart;
    std::vector<engine::Ref<DamagePoint>> _damagePoints;
    std::vector<engine::Ref<DamagePoint>> _damagePointsAllowed;
    engine::Ref<DamagePoint> _currentExtraDamagePoint;
    engine::Ref<engine::SceneObject> _currentExtraDamagePointVisual;
};

}  // namespace game
