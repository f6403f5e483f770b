#include "game/levels/UnlockItemView.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/VectorSprite.h"
#include "game/common/GunPartData.h"
#include "game/levels/UnlockItemRules.h"

namespace game {

void UnlockItemView::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, delayBeforeAnimation, {0.0, 60.0});
    LONGSHOT_FIELD(fields, animationDuration, {0.0, 60.0});
    LONGSHOT_FIELD(fields, itemBackground);
    LONGSHOT_FIELD(fields, itemFill);
    LONGSHOT_FIELD(fields, progressionText);
}

void UnlockItemView::Load(const UnlockItemPresentation& presentation) {
    if (engine::Image* fill = itemFill.Get()) {
        fill->sprite = presentation.fill != nullptr ? presentation.fill->Id() : std::string();
    }
    if (engine::Image* background = itemBackground.Get()) {
        background->sprite =
            presentation.background != nullptr ? presentation.background->Id() : std::string();
    }
}

void UnlockItemView::UpdateValues(float fill) {
    if (engine::Image* image = itemFill.Get()) {
        image->SetFillAmount(fill);
    }
    if (engine::Text* text = progressionText.Get()) {
        text->SetText(UnlockItemRules::PercentText(fill));
    }
}

void UnlockItemView::UpdateValuesWithAnimation(float target) {
    // A new target replaces a fill still under way, so two animations never fight over the picture.
    StopRoutine(_animation);
    if (!Object().ActiveInHierarchy()) {
        // Nothing runs routines on a hidden view; it must still show the meter once it appears.
        UpdateValues(target);
        return;
    }
    _animation = StartRoutine(Animate(target));
}

engine::Routine UnlockItemView::Animate(float target) {
    co_await engine::WaitSeconds{delayBeforeAnimation};
    float t = 0.0f;
    const engine::Image* image = itemFill.Get();
    const float start = image != nullptr ? image->FillAmount() : 0.0f;
    while (true) {
        // A zero duration jumps straight to the target instead of dividing by zero.
        t = animationDuration > 0.0f ? t + GetWorld().GetTime().DeltaTime() / animationDuration : 1.0f;
        UpdateValues(glm::mix(start, target, std::min(t, 1.0f)));
        if (t >= 1.0f) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
