/*
 * Turns gameplay and button events into vibration requests. OnEnable connects to whichever sources
 * are set, each handler picks one of the designer's kinds, and Raise hands it to the haptic event
 * channel. The only state carried between events is _lastShotFlying, which links the last shot to
 * the enemy death that follows it.
 */
#include "game/flow/HapticCues.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ui/Button.h"

namespace game {

void HapticCues::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, eventChannel);
    LONGSHOT_FIELD(fields, enemyEventChannel);
    LONGSHOT_FIELD(fields, playerEventsChannel);
    LONGSHOT_FIELD(fields, shootController);
    LONGSHOT_FIELD(fields, gameResult);
    LONGSHOT_FIELD(fields, buttonsRoot);
    LONGSHOT_FIELD(fields, shot);
    LONGSHOT_FIELD(fields, hitTaken);
    LONGSHOT_FIELD(fields, headShot);
    LONGSHOT_FIELD(fields, kill);
    LONGSHOT_FIELD(fields, lastShotImpact);
    LONGSHOT_FIELD(fields, buttonPress);
}

// A source that is not set is skipped and its cue stays silent. The lambdas read the kind fields
// when the event fires, so a kind changed after enabling is still honoured.
void HapticCues::OnEnable() {
    if (ShootControllerBase* shooter = shootController.Get()) {
        _connections.push_back(shooter->Fired().Connect(this, [this] { Raise(shot); }));
    }
    if (GameResult* result = gameResult.Get()) {
        // The level is won as the last shot is handed over, before its impact: only a defeat calls it off.
        _connections.push_back(result->LastShot().Connect(this, [this] { _lastShotFlying = true; }));
        _connections.push_back(result->Lost().Connect(this, [this] { _lastShotFlying = false; }));
    }
    if (playerEventsChannel != nullptr) {
        _connections.push_back(playerEventsChannel->DamageTaken().Connect(this, [this] { Raise(hitTaken); }));
    }
    if (enemyEventChannel != nullptr) {
        _connections.push_back(enemyEventChannel->DamageTaken().Connect(
            this, [this](Unit* enemy, TakeDamageInfo info, bool isHead) { EnemyHurt(enemy, info, isHead); }));
        _connections.push_back(
            enemyEventChannel->Dead().Connect(this, [this](Unit* enemy) { EnemyDead(enemy); }));
    }
    if (engine::SceneObject* root = buttonsRoot.Get()) {
        // The buttons are collected once per enable; one added under the root later gives no cue
        // until this component is enabled again.
        std::vector<Button*> buttons;
        root->GetComponentsInChildren<Button>(buttons, true);
        for (Button* button : buttons) {
            _connections.push_back(button->DownHandler().Connect(this, [this] { Raise(buttonPress); }));
        }
    }
}

void HapticCues::OnDisable() {
    // Dropping the scoped connections ends them; if they were kept, the next OnEnable would
    // connect everything twice and double each request.
    _connections.clear();
}

void HapticCues::Raise(HapticTypes kind) {
    if (eventChannel != nullptr) {
        eventChannel->RaiseEvent(kind, GetWorld().GetLog());
    }
}

// Body hits raise nothing. A deadly head shot can raise two cues, this one and the one from
// EnemyDead.
void HapticCues::EnemyHurt(Unit* /*enemy*/, TakeDamageInfo /*info*/, bool isHead) {
    if (isHead) {
        Raise(headShot);
    }
}

void HapticCues::EnemyDead(Unit* /*enemy*/) {
    // The boss the last bullet rides to dies at its impact.
    Raise(_lastShotFlying ? lastShotImpact : kill);
    // The first death after the last shot uses the flag up: that death raises lastShotImpact, and
    // another one after it raises the ordinary kill.
    _lastShotFlying = false;
}

}  // namespace game
