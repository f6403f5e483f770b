#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/services/SettingsUi.h"
#include "game/ui/Button.h"

namespace game {

// The pause screen over play. The pause button, Escape and a phone's back button open it, and so does
// losing focus, so play never carries on by itself when the player comes back. Game time stands still
// under it while its own buttons animate in real time. Escape or back again resumes (or first closes the
// settings opened from it); Quit ends the game as closing the window does, so the level is reported left.
class PauseController : public engine::Component {
public:
    static constexpr const char* TypeName = "PauseController";

    engine::Ref<Button> pauseButton;  // on the play screen; play can pause while it is shown
    engine::Ref<engine::SceneObject> pauseScreen;
    engine::Ref<Button> resumeButton;
    engine::Ref<Button> settingsButton;
    engine::Ref<Button> quitButton;
    engine::Ref<SettingsUi> settings;

    void Reflect(engine::Fields& fields) override;

    bool IsPaused() const { return _paused; }
    // In play, before the last shot hides the play screen.
    bool CanPause() const;
    void Pause();
    void Resume();
    void OpenSettings();
    void Quit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool BackPressed() const;

    bool _paused = false;
    bool _wasFocused = true;
    engine::ScopedConnection _pauseClick;
    engine::ScopedConnection _resumeClick;
    engine::ScopedConnection _settingsClick;
    engine::ScopedConnection _quitClick;
};

}  // namespace game
