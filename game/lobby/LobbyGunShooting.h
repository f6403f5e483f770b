#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/common/GunData.h"
#include "game/common/GunPartsSet.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/lobby/LobbyGun.h"

namespace game {

class DataSaver;

// The test volley after the last step: the assembled gun turns to the target and fires a few shots with
// the chosen power's bullet and flash; each bullet flies to what the gun points at and reports its hit,
// so the usual hit feedback (dust, bullet holes) answers. Then the lobby may leave.
class LobbyGunShooting : public engine::Component {
public:
    static constexpr const char* TypeName = "LobbyGunShooting";
    // Seconds between shots, and the bullets' size in flight.
    static constexpr float ShotInterval = 0.3f;
    static constexpr float BulletScale = 1.5f;

    // Designer.
    int shotsCount = 3;
    float bulletFlightTime = 0.5f;
    float finishDelay = 0.5f;
    engine::Ref<engine::Animator> gunHolderAnimator;
    // The object the assembled gun is found under, when there is no holder animation.
    engine::Ref<engine::Transform> gunHolder;
    GunPartsSet* powers = nullptr;
    GunPartsSet* aims = nullptr;
    SphereCastFinder* hitObjectFinder = nullptr;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void Shoot(std::function<void()> callback);
    void LaunchBullet();
    // Bullets fired so far that have reached their target.
    int BulletsLanded() const { return _bulletsLanded; }

private:
    void LoadPower();
    engine::Tween RotateGun();
    void ShootingLoop();
    engine::Routine Volley();

    DataSaver* _saver = nullptr;
    engine::Ref<LobbyGun> _gun;
    GunData _gunData;
    std::function<void()> _finishedCallback;
    int _bulletsLanded = 0;
};

}  // namespace game
