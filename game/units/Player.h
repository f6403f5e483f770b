#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/Health.h"
#include "game/common/Unit.h"
#include "game/units/IPlayer.h"

namespace game {

class PlayerEventsChannel;
class GameResultEventChannel;

// The player's firing position as the enemies see it: the point they throw at and a health pool worth
// one point per victim. Health gone loses the level, once.
class Player : public Unit, public IPlayer {
public:
    static constexpr const char* TypeName = "Player";

    // Designer.
    engine::Ref<engine::Transform> centerPoint;
    PlayerEventsChannel* eventsChannel = nullptr;
    GameResultEventChannel* gameResultEventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;

    void SetHealth(int health) override;
    void TakeDamage(float value);
    void Reset() override;
    void ActivateImmortality();
    void DeactivateImmortality();

    // Where projectiles fly to; the player's own transform when no point is set.
    engine::Transform& CenterPoint() const;
    Health* GetHealth() const { return _health.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<Health> _health;
};

}  // namespace game
