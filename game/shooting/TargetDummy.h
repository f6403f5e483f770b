#pragma once

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "game/shooting/DamagePoint.h"
#include "game/shooting/Health.h"
#include "game/units/RagdollController.h"
#include "game/units/Unit.h"

namespace game {

class EnemyEventChannel;

// A standing practice target: it takes hits through its damage points, reports them like an enemy
// does, and at no health falls over (as a ragdoll when it has one) and takes no more hits.
class TargetDummy : public Unit {
public:
    static constexpr const char* TypeName = "TargetDummy";

    // Designer.
    int health = 3;
    // Impulse on the hit part when the body falls as a ragdoll.
    float deathPush = 8.0f;
    EnemyEventChannel* enemyEventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;

    bool IsAlive() const { return !_isDead; }
    Health* GetHealth() const { return _health.Get(); }
    const std::vector<engine::Ref<DamagePoint>>& DamagePoints() const { return _damagePoints; }

    // Dies the way a shot kills it: lethal damage through one of its damage points.
    void Kill();
    // Standing and full again.
    void Reset() override;

protected:
    void OnCreate() override;

private:
    void OnDamageTaken(TakeDamageInfo info, bool isHead);
    void Die(const TakeDamageInfo& info);
    void Fall(const TakeDamageInfo& info);

    engine::Ref<Health> _health;
    engine::Ref<RagdollController> _ragdoll;
    std::vector<engine::Ref<DamagePoint>> _damagePoints;
    glm::quat _standingRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isDead = false;
    bool _created = false;
};

}  // namespace game
