#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/NameHash.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/PoolEffect.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/ScopeLens.h"
#include "game/shooting/ShootAnimationEventHandler.h"

namespace engine {
class Animator;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class Bullet;
class PoolEffect;
class ScopeLens;
class ShootAnimationEventHandler;
class WeaponSettings;

// The gameplay gun model: its shot and reload animations, shot sound and muzzle flash, and the barrel
// points bullets leave from (bullet i of a burst from point i).
class Gun : public engine::Component {
public:
    static constexpr const char* TypeName = "Gun";
    static constexpr int ShootHash = engine::StringToHash("ShootBattle");
    static constexpr int ReloadHash = engine::StringToHash("Reload");

    // Designer.
    engine::Ref<engine::Transform> aimPoint;
    std::vector<engine::Ref<engine::Transform>> gunPoints;
    engine::Ref<engine::Transform> muzzlePoint;
    engine::Ref<engine::AudioSource> audioSource;
    WeaponSettings* _settings = nullptr;

    void Reflect(engine::Fields& fields) override;

    const WeaponSettings* Settings() const { return _settings; }
    // Barrel point `index`. A gun with too few points is a content fault: it is logged once and the last
    // point (or the gun itself) stands in, so the burst still fires.
    engine::Transform& GunPoints(int index);
    int GunPointCount() const { return static_cast<int>(gunPoints.size()); }
    // Every bullet of a burst has its own live barrel point.
    bool HasEnoughGunPoints() const;

    // Fires the shot animation; `callback` (may be empty) replaces any pending one and runs at the
    // animation's shot event.
    void Shoot(std::function<void()> callback);
    void ShowReloadAnimation();
    void ShowShootEffect();
    void PlayShootSound();
    // Also takes the scope's lens, when the aim model carries one.
    void SetAim(engine::Transform& aim);
    void LoadBullet(Bullet* bullet, PoolEffect* muzzle);

    Bullet* GetBullet() const { return _bullet.Get(); }
    PoolEffect* ShootEffect() const { return _shootEffect.Get(); }
    // The attached scope's lens; nothing for a scope without one (the level's lens stays).
    const ScopeLens* Lens() const { return _lens.Get(); }
    ShootAnimationEventHandler* EventHandler() const { return _eventHandler.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<ShootAnimationEventHandler> _eventHandler;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Bullet> _bullet;
    engine::Ref<PoolEffect> _shootEffect;
    engine::Ref<ScopeLens> _lens;
    bool _reportedMissingPoint = false;
};

}  // namespace game
