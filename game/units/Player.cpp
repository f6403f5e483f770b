/*
 * Ties the player to a health pool on the same object and reports hits and the loss through two
 * optional event channels. Calls on health do nothing until OnCreate has found or added the pool.
 */
#include "game/units/Player.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/common/GameResultEventChannel.h"
#include "game/common/PlayerEventsChannel.h"

namespace game {

void Player::Reflect(engine::Fields& fields) {
    Unit::Reflect(fields);
    LONGSHOT_FIELD(fields, centerPoint);
    LONGSHOT_FIELD(fields, eventsChannel);
    LONGSHOT_FIELD(fields, gameResultEventChannel);
}

void Player::OnCreate() {
    Unit::OnCreate();
    _health = Object().GetComponent<Health>();
    if (!_health) {
        _health = Object().AddComponent<Health>();
    }
}

void Player::SetHealth(int health) {
    if (Health* hp = _health.Get()) {
        hp->Setup(health);
    }
}

void Player::TakeDamage(float value) {
    Health* hp = _health.Get();
    // A dead player takes no more hits, so the loss is reported once per life.
    if (hp == nullptr || !hp->IsAlive()) {
        return;
    }
    hp->TakeDamage(value, 0.0f);
    if (eventsChannel != nullptr) {
        eventsChannel->CallDamageTaken();
    }
    // Checked again after the hit: the killing blow sends the damage event first, then the loss.
    if (!hp->IsAlive() && gameResultEventChannel != nullptr) {
        gameResultEventChannel->CallLost();
    }
}

void Player::Reset() {
    if (Health* hp = _health.Get()) {
        hp->Reset();
    }
}

void Player::ActivateImmortality() {
    if (Health* hp = _health.Get()) {
        hp->ActivateImmortality();
    }
}

void Player::DeactivateImmortality() {
    if (Health* hp = _health.Get()) {
        hp->DeactivateImmortality();
    }
}

engine::Transform& Player::CenterPoint() const {
    // The fallback also covers a center point that was set but whose object is gone.
    if (engine::Transform* point = centerPoint.Get()) {
        return *point;
    }
    return GetTransform();
}

}  // namespace game
