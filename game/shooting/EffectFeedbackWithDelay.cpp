/*
 * Throttles a scene effect by game time; Reset hides the effect but leaves the wait running.
 */
#include "game/shooting/EffectFeedbackWithDelay.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/foundation/PoolEffect.h"

namespace game {

void EffectFeedbackWithDelay::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, delay, {0.0, 1e6});
    LONGSHOT_FIELD(fields, effect);
}

void EffectFeedbackWithDelay::OnEnable() {
    // Far enough back that the first Execute shows at once.
    _lastTime = GetWorld().GetTime().GameTime() - 2.0 * delay;
}

void EffectFeedbackWithDelay::Execute() {
    const double now = GetWorld().GetTime().GameTime();
    // With a delay of 0.5 and enabling at 10.0, the last time is 9.0: a call at 10.0 shows, one at
    // 10.3 is dropped.
    if (now - _lastTime > delay) {
        if (PoolEffect* shown = effect.Get()) {
            shown->Show();
        }
        _lastTime = now;
    }
}

void EffectFeedbackWithDelay::Reset() {
    if (PoolEffect* shown = effect.Get()) {
        shown->Hide();
    }
}

}  // namespace game
