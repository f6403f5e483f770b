/*
 * Answers each damage event from the player's channel with a camera impulse and a red screen
 * effect. The subscription lasts only while the component is enabled, and either effect may be
 * left unset without stopping the other.
 */
#include "game/shooting/PlayerTakeDamageFeedback.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/core/Fields.h"
#include "game/common/PlayerEventsChannel.h"
#include "game/shooting/VignetteChangeAnimation.h"

namespace game {

void PlayerTakeDamageFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, impulseSource);
    LONGSHOT_FIELD(fields, redScreenFeedback);
    LONGSHOT_FIELD(fields, eventChannel);
}

void PlayerTakeDamageFeedback::OnEnable() {
    if (eventChannel != nullptr) {
        eventChannel->DamageTaken().Subscribe(this, &PlayerTakeDamageFeedback::OnDamageTaken);
    }
}

void PlayerTakeDamageFeedback::OnDisable() {
    // Mirrors OnEnable, so switching off and on again does not leave two subscriptions.
    if (eventChannel != nullptr) {
        eventChannel->DamageTaken().Unsubscribe(this, &PlayerTakeDamageFeedback::OnDamageTaken);
    }
}

void PlayerTakeDamageFeedback::OnDamageTaken() {
    if (engine::ImpulseSource* source = impulseSource.Get()) {
        source->GenerateImpulse();
    }
    if (VignetteChangeAnimation* redScreen = redScreenFeedback.Get()) {
        redScreen->Execute();
    }
}

}  // namespace game
