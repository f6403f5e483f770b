#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shooting/BulletHoleFeedback.h"
#include "game/shooting/EffectFeedback.h"
#include "game/shooting/HitInfo.h"

namespace game {

class Bullet;
class BulletEventChannel;
class BulletHoleFeedback;
class EffectFeedback;

// The hit effect for every bullet that hits, and a bullet hole too for the lobby's reported hits.
class BulletHitFeedback : public engine::Component {
public:
    static constexpr const char* TypeName = "BulletHitFeedback";

    engine::Ref<EffectFeedback> effectFeedback;
    engine::Ref<BulletHoleFeedback> bulletHoleFeedback;
    BulletEventChannel* eventChannel = nullptr;

    void Reflect(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBulletHit(Bullet* bullet);
    void OnReportedHit(Bullet* bullet, HitInfo info);
};

}  // namespace game
