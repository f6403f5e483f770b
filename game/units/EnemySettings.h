#pragma once

#include "engine/core/Asset.h"

namespace game {

// Tuning of one kind of single enemy, shared by every copy that names it.
class EnemySettings : public engine::Asset {
public:
    static constexpr const char* TypeName = "EnemySettings";

    // Units per second on the navmesh.
    float MovementSpeed = 2.0f;
    // How far from the player it stops to throw.
    float AttackDistance = 10.0f;
    // Degrees per frame while it turns to face the player; 0 never turns.
    float RotationSpeed = 5.0f;
    // Starting and maximum health.
    int Health = 3;
    // Size of the push the killing hit gives the ragdoll.
    float DeathForcePower = 10.0f;

    void Reflect(engine::Fields& fields) override;
};

}  // namespace game
