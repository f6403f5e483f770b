/*
 * Pauses play by stopping the world's time and showing a screen object. Button handlers connected
 * in OnEnable and the polling in OnUpdate both lead to Pause and Resume, which change _paused and
 * the world's time together. CanPause gates every pause, while Resume only needs a pause to be on.
 * OnDisable lifts a pause still in force, since a disabled controller could no longer do it.
 */
#include "game/flow/PauseController.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/flow/GameStatesManager.h"

namespace game {

void PauseController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, pauseButton);
    LONGSHOT_FIELD(fields, pauseScreen);
    LONGSHOT_FIELD(fields, resumeButton);
    LONGSHOT_FIELD(fields, settingsButton);
    LONGSHOT_FIELD(fields, quitButton);
    LONGSHOT_FIELD(fields, settings);
}

void PauseController::OnEnable() {
    // A button missing from the scene leaves its connection empty and does not stop the others
    // from being connected.
    const auto connect = [this](engine::Ref<Button>& button, engine::ScopedConnection& to, auto action) {
        if (Button* target = button.Get()) {
            to = target->UpHandler().Connect(this, action);
        }
    };
    connect(pauseButton, _pauseClick, [this] { Pause(); });
    connect(resumeButton, _resumeClick, [this] { Resume(); });
    connect(settingsButton, _settingsClick, [this] { OpenSettings(); });
    connect(quitButton, _quitClick, [this] { Quit(); });
    // Read afresh so that focus lost while the component was disabled does not count as a new loss
    // on the next update.
    _wasFocused = GetWorld().Get<engine::Screen>().Focused();
}

void PauseController::OnDisable() {
    _pauseClick.Disconnect();
    _resumeClick.Disconnect();
    _settingsClick.Disconnect();
    _quitClick.Disconnect();
    if (_paused) {
        GetWorld().GetTime().SetPaused(false);
        _paused = false;
    }
}

bool PauseController::CanPause() const {
    const GameStatesManager* states = GameStatesManager::Instance(GetWorld());
    const GameState* top = states != nullptr ? states->TopState() : nullptr;
    const Button* button = pauseButton.Get();
    // Only the top state counts, so another state above Gameplay blocks pausing, and so does a
    // pause button that is hidden itself or through a parent.
    return top != nullptr && top->Name() == GameStateName::Gameplay && button != nullptr &&
           button->Object().ActiveInHierarchy();
}

bool PauseController::BackPressed() const {
    const engine::Input& input = GetWorld().Get<engine::Input>();
    return input.KeyWentDown(engine::Key::Escape) || input.KeyWentDown(engine::Key::Back);
}

void PauseController::OnUpdate() {
    const bool focused = GetWorld().Get<engine::Screen>().Focused();
    // True only on the update where focus goes from held to lost. A window that stays unfocused
    // therefore does not pause again on later updates.
    const bool focusLost = _wasFocused && !focused;
    _wasFocused = focused;
    if (_paused) {
        if (!BackPressed()) {
            return;
        }
        SettingsUi* panel = settings.Get();
        // With the settings open, the first back press closes them and the next one resumes play.
        if (panel != nullptr && panel->IsActive()) {
            panel->SettingsClick();
        } else {
            Resume();
        }
    } else if ((focusLost || BackPressed()) && CanPause()) {
        Pause();
    }
}

void PauseController::Pause() {
    if (_paused || !CanPause()) {
        return;
    }
    _paused = true;
    GetWorld().GetTime().SetPaused(true);
    if (engine::SceneObject* screen = pauseScreen.Get()) {
        screen->SetActive(true);
    }
}

void PauseController::Resume() {
    if (!_paused) {
        return;
    }
    // Resume can also be called while the settings are open, so they are closed here to keep them
    // from staying over play.
    if (SettingsUi* panel = settings.Get(); panel != nullptr && panel->IsActive()) {
        panel->SettingsClick();
    }
    _paused = false;
    GetWorld().GetTime().SetPaused(false);
    if (engine::SceneObject* screen = pauseScreen.Get()) {
        screen->SetActive(false);
    }
}

void PauseController::OpenSettings() {
    // SettingsClick is used both to open and to close the panel, so without the IsActive check a
    // second call would close it.
    if (SettingsUi* panel = settings.Get(); panel != nullptr && !panel->IsActive()) {
        panel->SettingsClick();
    }
}

void PauseController::Quit() {
    // The level stays in play until the scene is torn down, which reports it as left.
    GetWorld().Get<engine::Screen>().RequestClose();
}

}  // namespace game
