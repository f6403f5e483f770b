#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct UnlockItemPresentation;

// The unlock meter's picture: the item's outline with its filling drawn up to the meter, and the percent.
class UnlockItemView : public engine::Component {
public:
    static constexpr const char* TypeName = "UnlockItemView";

    float delayBeforeAnimation = 0.5f;
    float animationDuration = 0.5f;
    engine::Ref<engine::Image> itemBackground;
    // A filled image: its fill amount is the meter.
    engine::Ref<engine::Image> itemFill;
    engine::Ref<engine::Text> progressionText;

    void Reflect(engine::Fields& fields) override;

    float TotalAnimationDuration() const { return delayBeforeAnimation + animationDuration; }

    void Load(const UnlockItemPresentation& presentation);
    void UpdateValues(float fill);
    // Runs the fill from where it stands to `target` after the delay.
    void UpdateValuesWithAnimation(float target);

private:
    engine::Routine Animate(float target);

    engine::RoutineHandle _animation;
};

}  // namespace game
