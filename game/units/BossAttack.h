#pragma once

#include "engine/core/Component.h"

namespace game {

// The reload timer of a boss's melee attack. The attack state starts it ready, consumes the ready
// state for a blow and restarts reloading after the blow lands.
class BossAttack : public engine::Component {
public:
    static constexpr const char* TypeName = "BossAttack";

    enum class State { WaitForAttack = 0, ReadyForAttack = 1, Reloading = 2 };

    // Designer.
    float delay = 2.5f;  // seconds between blows
    int damage = 1;      // player health per blow
    // Yaw added to the facing while attacking, so the swing reads from the player's seat.
    float additionalAttackAngles = 35.0f;

    bool IsActive = false;
    float _elapsedTime = 0.0f;
    State CurrentState = State::Reloading;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnUpdate() override;
};

}  // namespace game
