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
        completedConnection_ = eventChannel->Completed().Connect([this] { Complete(); });
        lostConnection_ = eventChannel->Lost().Connect([this] { Lose(); });
    }
    if (_shootController != nullptr) {
        lastShotConnection_ = _shootController->LastShot().Connect([this] { CallLastShot(); });
    }
}

void GameResult::OnDisable() {
    completedConnection_.Disconnect();
    lostConnection_.Disconnect();
    lastShotConnection_.Disconnect();
}

void GameResult::Complete() {
    resultType_ = GameResultType::Victory;
    won_.Raise();
}

void GameResult::Lose() {
    resultType_ = GameResultType::GameOver;
    lost_.Raise();
}

void GameResult::CallLastShot() {
    lastShot_.Raise();
}

}  // namespace game
