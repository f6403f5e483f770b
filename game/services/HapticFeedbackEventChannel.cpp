/*
 * Passes vibration requests to whoever subscribed to the channel. HapticFeedbackSO::Call raises
 * its own kind there; with no subscriber the request is dropped with a warning.
 */
#include "game/services/HapticFeedbackEventChannel.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace game {

void HapticFeedbackEventChannel::RaiseEvent(HapticTypes kind, engine::Log& log) {
    if (_requested.HasSubscribers()) {
        _requested.Raise(kind);
        return;
    }
    log.Warning(
        "An HapticFeedback was requested, but nobody picked it up. Check why there is no AudioManager "
        "already "
        "loaded, and make sure it's listening on this HapticFeedback Event channel.");
}

void HapticFeedbackTypeSO::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, feedbackType);
}

void HapticFeedbackSO::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, type);
    LONGSHOT_FIELD(fields, eventChannel);
}

void HapticFeedbackSO::Call(engine::Log& log) {
    // An asset without a channel stays silent: no request and no warning.
    if (eventChannel != nullptr) {
        eventChannel->RaiseEvent(type, log);
    }
}

}  // namespace game
