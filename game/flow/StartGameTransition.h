#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game {

class CamerasSwitcher;

// Swings to the game camera and reports when its time is up.
class StartGameTransition : public engine::Component {
public:
    static constexpr const char* TypeName = "StartGameTransition";

    // Seconds of game time.
    float duration = 1.0f;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    engine::Event<>& Finished() { return _finished; }
    void Activate();

private:
    engine::Routine WaitAndFinish();

    CamerasSwitcher* _camerasSwitcher = nullptr;
    engine::Signal<> _finished{"StartGameTransition.Finished"};
};

}  // namespace game
