#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/props/ExplodableObject.h"
#include "game/props/PlaneFalling.h"
#include "game/shooting/IDamageable.h"
#include "game/units/APath.h"
#include "game/units/PathFollower.h"

namespace game {

// A plane flying its path. A hit sends it diving (PlaneFalling); a second later its propeller stops and
// its colliders move to "InteractiveIgnoreEnemy", so the enemies it dives through do not stop it. It
// explodes the first time its trigger touches the boss or ground tagged "Ground", and never again.
class PlaneInteractive : public engine::Component, public IDamageable {
public:
    static constexpr const char* TypeName = "PlaneInteractive";
    static constexpr const char* IgnoreEnemyLayer = "InteractiveIgnoreEnemy";
    static constexpr const char* GroundTag = "Ground";
    static constexpr double StopDelaySeconds = 1.0;

    // Designer.
    engine::Ref<PathFollower> pathFollower;
    // The route it flies, handed to its follower when it is made; optional.
    engine::Ref<APath> path;
    engine::Ref<PlaneFalling> falling;
    engine::Ref<ExplodableObject> explodableObject;
    engine::Ref<engine::SceneObject> hideObject;
    engine::Ref<engine::Animator> animator;

    void Reflect(engine::Fields& fields) override;
    void CheckContent(std::vector<std::string>& outProblems) const override;

    int Multiplier() const override { return 1; }
    void TakeDamage(TakeDamageInfo info) override;
    bool IsActive() const { return _isActive; }
    bool WasExploded() const { return _wasExploded; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine StopAfterDelay();

    int _layer = -1;
    bool _isActive = true;
    bool _wasExploded = false;
};

}  // namespace game
