/*
 * Plays a two-part scale pulse on whatever transform the caller hands in.
 */
#include "game/shooting/ScaleFeedback.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScaleFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, targetScale, {0.0, 1e3});
    LONGSHOT_FIELD(fields, duration, {0.0, 1e3});
}

// Each half takes the full duration, so the default 0.05 gives a pulse of 0.1 seconds.
void ScaleFeedback::Execute(engine::Transform& target) {
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    tweens.MakeSequence()
        .Append(tweens.Scale(target, targetScale, duration))
        .Append(tweens.Scale(target, 1.0f, duration));
}

}  // namespace game
