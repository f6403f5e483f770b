/*
 * Switches to the game camera in Activate and starts a routine that raises Finished once
 * `duration` seconds have passed.
 */
#include "game/flow/StartGameTransition.h"

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "game/flow/CameraName.h"
#include "game/flow/CamerasSwitcher.h"

namespace game {

void StartGameTransition::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, duration, {0.0, 60.0});
}

void StartGameTransition::Inject(engine::Container& container) {
    _camerasSwitcher = container.Resolve<CamerasSwitcher>();
}

void StartGameTransition::Activate() {
    if (_camerasSwitcher != nullptr) {
        _camerasSwitcher->Switch(CameraName::Game);
    }
    // Started even without a camera switcher, so whoever listens to Finished is not left waiting
    // because the camera move was skipped.
    StartRoutine(WaitAndFinish());
}

engine::Routine StartGameTransition::WaitAndFinish() {
    co_await engine::WaitSeconds{duration};
    if (_finished.HasSubscribers()) {
        _finished.Raise();
    }
}

}  // namespace game
