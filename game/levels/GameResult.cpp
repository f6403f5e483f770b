/*
 * Relays the result channel's completed and lost signals, and the shoot controller's last shot, as
 * this component's own events. The subscriptions last from OnEnable to OnDisable, and Inject has
 * to run before OnEnable for the last shot to be relayed.
 */
#include "game/levels/GameResult.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "game/common/GameResultEventChannel.h"
#include "game/shooting/ILastShotSource.h"

namespace game {

void GameResult::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, eventChannel);
}

void GameResult::Inject(engine::Container& container) {
    // Optional: a scene without shooting (the lobby tests, the result's own tests) has no last shot.
    _shootController = container.TryResolve<ILastShotSource>();
}

void GameResult::OnEnable() {
    if (eventChannel != nullptr) {
        _completedConnection = eventChannel->Completed().Connect(this, [this] { Complete(); });
        _lostConnection = eventChannel->Lost().Connect(this, [this] { Lose(); });
    }
    if (_shootController != nullptr) {
        _lastShotConnection = _shootController->LastShot().Connect(this, [this] { CallLastShot(); });
    }
}

void GameResult::OnDisable() {
    _completedConnection.Disconnect();
    _lostConnection.Disconnect();
    _lastShotConnection.Disconnect();
}

void GameResult::Complete() {
    // Recorded before the event goes out, so a listener that reads ResultType() while handling Won
    // already sees Victory. Lose keeps the same order.
    _resultType = GameResultType::Victory;
    _won.Raise();
}

void GameResult::Lose() {
    _resultType = GameResultType::GameOver;
    _lost.Raise();
}

void GameResult::CallLastShot() {
    _lastShot.Raise();
}

}  // namespace game
