/*
 * Turns damage events from the enemy channel into visible feedback. The component listens only
 * while enabled; each event spawns the hit effect and may add the head-shot text, with IsBossUnit
 * deciding who is excluded.
 */
#include "game/shooting/EnemyTakeDamageFeedback.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/common/EnemyEventChannel.h"
#include "game/common/Unit.h"
#include "game/shooting/AnimatedTextFeedback.h"
#include "game/shooting/EffectFeedback.h"
#include "game/shooting/IShootBoss.h"

namespace game {

// Either sign is enough, the interface or the tag. A null unit counts as no boss, so a head hit
// without a unit still shows the text.
bool IsBossUnit(const Unit* unit) {
    if (unit == nullptr) {
        return false;
    }
    return dynamic_cast<const IShootBoss*>(unit) != nullptr || unit->Object().CompareTag("Boss");
}

void EnemyTakeDamageFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, effectFeedback);
    LONGSHOT_FIELD(fields, animatedTextFeedback);
    LONGSHOT_FIELD(fields, eventChannel);
}

void EnemyTakeDamageFeedback::OnEnable() {
    if (eventChannel != nullptr) {
        eventChannel->DamageTaken().Subscribe(this, &EnemyTakeDamageFeedback::OnDamageTaken);
    }
}

// Must name the same channel and handler as OnEnable, so the channel should not be swapped while
// the component is enabled.
void EnemyTakeDamageFeedback::OnDisable() {
    if (eventChannel != nullptr) {
        eventChannel->DamageTaken().Unsubscribe(this, &EnemyTakeDamageFeedback::OnDamageTaken);
    }
}

void EnemyTakeDamageFeedback::OnDamageTaken(Unit* unit, TakeDamageInfo info, bool isHead) {
    if (EffectFeedback* feedback = effectFeedback.Get()) {
        feedback->Execute(info.HitPosition);
    }
    if (isHead && !IsBossUnit(unit)) {
        if (AnimatedTextFeedback* text = animatedTextFeedback.Get()) {
            text->Execute(info.HitPosition);
        }
    }
}

}  // namespace game
