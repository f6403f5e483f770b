/*
 * Turns hit events into visible feedback while the component is enabled. A gameplay hit arrives
 * through Bullet::OnHit and plays the bullet's own effect at its position; a hit reported on the
 * event channel does the same and then adds a hole from its HitInfo.
 */
#include "game/shooting/BulletHitFeedback.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/foundation/PoolEffect.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/BulletEventChannel.h"
#include "game/shooting/BulletHoleFeedback.h"
#include "game/shooting/EffectFeedback.h"

namespace game {

void BulletHitFeedback::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, effectFeedback);
    LONGSHOT_FIELD(fields, bulletHoleFeedback);
    LONGSHOT_FIELD(fields, eventChannel);
}

void BulletHitFeedback::OnEnable() {
    Bullet::OnHit(GetWorld()).Subscribe(this, &BulletHitFeedback::OnBulletHit);
    if (eventChannel != nullptr) {
        eventChannel->Hit().Subscribe(this, &BulletHitFeedback::OnReportedHit);
    }
}

void BulletHitFeedback::OnDisable() {
    // Mirrors OnEnable, so a disabled component is not called and enabling it again does not
    // subscribe twice.
    Bullet::OnHit(GetWorld()).Unsubscribe(this, &BulletHitFeedback::OnBulletHit);
    if (eventChannel != nullptr) {
        eventChannel->Hit().Unsubscribe(this, &BulletHitFeedback::OnReportedHit);
    }
}

void BulletHitFeedback::OnBulletHit(Bullet* bullet) {
    if (EffectFeedback* feedback = effectFeedback.Get(); feedback != nullptr && bullet != nullptr) {
        feedback->Execute(bullet->HitEffect.Get(), bullet->Position());
    }
}

void BulletHitFeedback::OnReportedHit(Bullet* bullet, HitInfo info) {
    // A null bullet skips only the effect; the hole needs just the HitInfo.
    OnBulletHit(bullet);
    if (BulletHoleFeedback* holes = bulletHoleFeedback.Get()) {
        holes->Execute(info);
    }
}

}  // namespace game
