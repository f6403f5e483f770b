#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/SnapUiToWorldPoint.h"

namespace game {

// The X-ray window of the last shot: kept over the hit point by the snapper on the same object, closed by
// the "Hide" state of its animator.
class XRayView : public engine::Component {
public:
    static constexpr const char* TypeName = "XRayView";
    static constexpr const char* HideState = "Hide";

    // Plays "Hide", waits a frame for it to take over, waits the length of the state then playing, then
    // calls `finishCallback` when given. Ends early if the window is deactivated meanwhile.
    void Hide(std::function<void()> finishCallback);

    // The window is off until the shot's hit, so these are asked for before it was ever created: they look
    // on the object themselves then.
    engine::Animator* GetAnimator();
    SnapUiToWorldPoint* Snapper();

protected:
    void OnCreate() override;

private:
    engine::Routine HideRoutine(std::function<void()> finishCallback);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<SnapUiToWorldPoint> _snapper;
};

}  // namespace game
