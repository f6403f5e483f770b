/*
 * Makes the shooting assets and components known to the engine's type registry, so that content
 * can use them. One call registers them all, the assets through RegisterAsset and the components
 * through Register. A new type of this group needs both its include and its line here.
 */
#include "game/shooting/GunTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/shooting/AnimatedTextFeedback.h"
#include "game/shooting/BloodSpatter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/BulletEventChannel.h"
#include "game/shooting/BulletHitFeedback.h"
#include "game/shooting/BulletHole.h"
#include "game/shooting/BulletHoleFeedback.h"
#include "game/shooting/EffectFeedback.h"
#include "game/shooting/EffectFeedbackWithDelay.h"
#include "game/shooting/EnemyTakeDamageFeedback.h"
#include "game/shooting/FadeBackground.h"
#include "game/shooting/Gun.h"
#include "game/shooting/GunConfigurator.h"
#include "game/shooting/PlayerTakeDamageFeedback.h"
#include "game/shooting/Projectile.h"
#include "game/shooting/ScaleFeedback.h"
#include "game/shooting/ScopeLens.h"
#include "game/shooting/ShootAnimationEventHandler.h"
#include "game/shooting/SlowMotionAnimation.h"
#include "game/shooting/SlowMotionController.h"
#include "game/shooting/VignetteChangeAnimation.h"
#include "game/shooting/WeaponSettings.h"

namespace game {

void RegisterGunTypes(engine::TypeRegistry& types) {
    // WeaponSettings is the asset a Gun's `settings` field points to, and its ShotsInRow sets how
    // many barrel points and pooled bullets a burst needs.
    types.RegisterAsset<WeaponSettings>();
    types.RegisterAsset<BulletEventChannel>();
    types.RegisterAsset<SlowMotionAnimation>();
    types.Register<Gun>();
    types.Register<ShootAnimationEventHandler>();
    types.Register<GunConfigurator>();
    types.Register<ScopeLens>();
    types.Register<Bullet>();
    types.Register<Projectile>();
    // The last-shot replay refers to this component and to BloodSpatter as well, so removing
    // either line affects more than ordinary shots.
    types.Register<SlowMotionController>();
    types.Register<EffectFeedback>();
    types.Register<EffectFeedbackWithDelay>();
    types.Register<ScaleFeedback>();
    types.Register<BulletHitFeedback>();
    types.Register<BulletHoleFeedback>();
    types.Register<BulletHole>();
    types.Register<EnemyTakeDamageFeedback>();
    types.Register<BloodSpatter>();
    types.Register<AnimatedTextFeedback>();
    types.Register<PlayerTakeDamageFeedback>();
    types.Register<VignetteChangeAnimation>();
    types.Register<FadeBackground>();
}

}  // namespace game
