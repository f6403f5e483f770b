#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/ui/PerfectScaleAnimation.h"

namespace game {

// A text (or any element) that pops in with the shared scale animation and hides when it ends.
class AnimatedTweenText : public engine::Component {
public:
    static constexpr const char* TypeName = "AnimatedTweenText";

    // Designer.
    PerfectScaleAnimation* animation = nullptr;

    void Reflect(engine::Fields& fields) override;

    // Runs on creation; derived texts prepare their content here.
    virtual void Initialize() {}
    virtual void Show();
    void Hide();

protected:
    void OnCreate() override { Initialize(); }

private:
    engine::Sequence _animationSequence;
};

}  // namespace game
