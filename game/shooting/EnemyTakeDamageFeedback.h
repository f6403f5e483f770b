#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/TakeDamageInfo.h"
#include "game/shooting/AnimatedTextFeedback.h"
#include "game/shooting/EffectFeedback.h"

namespace game {

class AnimatedTextFeedback;
class EffectFeedback;
class EnemyEventChannel;
class Unit;

// An enemy's damage point was hit: the hit effect there, and the head-shot text for heads of ordinary
// enemies (never for bosses).
class EnemyTakeDamageFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "EnemyTakeDamageFeedback";

    engine::Ref<EffectFeedback> effectFeedback;
    engine::Ref<AnimatedTextFeedback> animatedTextFeedback;
    EnemyEventChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;

    void OnDamageTaken(Unit* unit, TakeDamageInfo info, bool isHead);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A boss (the boss controller carries the shoot seam, or the object is tagged "Boss").
bool IsBossUnit(const Unit* unit);

}  // namespace game
