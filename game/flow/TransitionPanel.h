#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// The full-screen transition: its clip covers the screen at the midpoint, where the state change runs.
class TransitionPanel : public engine::Component {
public:
    static constexpr const char* TypeName = "TransitionPanel";

    engine::Ref<engine::Animator> animator;

    void Reflect(engine::Fields& fields) override;

    // Raised at each blackout, after the caller's callback.
    engine::Event<>& OnFade() { return _onFade; }
    // Shows the panel; `blackoutCallback` runs halfway through the clip, the panel goes at its end.
    // A second Show while one runs keeps both: each callback at its own midpoint, and the panel stays
    // until the last has finished.
    void Show(std::function<void()> blackoutCallback);
    bool IsRunning() const { return RunningCount() > 0; }

private:
    engine::Routine HideWaiter(std::function<void()> blackoutCallback);
    float CurrentClipLength() const;
    int RunningCount() const;

    engine::Signal<> _onFade{"TransitionPanel.OnFade"};
    // Routines end with the object, so a panel hidden from outside leaves none of these running.
    std::vector<engine::RoutineHandle> _transitions;
};

}  // namespace game
