/*
 * Turns a list of scale steps into a tween sequence for one transform, leaving the shared asset
 * unchanged so that several items can use it at once.
 */
#include "game/ui/PerfectScaleAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void PerfectScaleAnimation::Step::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, scale);
    LONGSHOT_FIELD(fields, duration, {0.0, 1e6});
    LONGSHOT_FIELD(fields, ease);
}

void PerfectScaleAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, from);
    LONGSHOT_FIELD(fields, steps);
}

engine::Sequence PerfectScaleAnimation::Use(engine::Transform& item) const {
    engine::Tweens& tweens = item.Object().GetWorld().Get<engine::Tweens>();
    engine::Sequence sequence = tweens.MakeSequence();
    // Copied, so the callback does not depend on the asset.
    const float start = from;
    engine::Transform* target = &item;
    // The sequence dies with the item, so the pointer is never used after it.
    sequence.OnStart([target, start] { target->SetLocalScale(glm::vec3(start)); });
    // Steps run one after another: from 0, a step to 1.2 over 0.1 and one to 1 over 0.1 take 0.2
    // in all. With no steps only the start scale is set.
    for (const Step& step : steps) {
        sequence.Append(tweens.Scale(item, step.scale, step.duration).SetEase(step.ease));
    }
    sequence.SetLink(item.Object());
    return sequence;
}

}  // namespace game
