/*
 * Fires the test volley in a chain of steps: Shoot finds the gun and loads its power, RotateGun
 * turns it, and ShootingLoop starts a slow sweep together with the Volley routine. Each shot goes
 * through LobbyGun::Shoot and back into LaunchBullet, which casts ahead and tweens a bullet copy
 * to the hit point. The steps share _gun, a reference read afresh in the later ones because the
 * body may be gone by then.
 */
#include "game/lobby/LobbyGunShooting.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/common/DataSaver.h"
#include "game/common/GunPartData.h"
#include "game/foundation/PoolEffect.h"
#include "game/lobby/LobbyGun.h"
#include "game/shooting/Bullet.h"

namespace game {

void LobbyGunShooting::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, shotsCount, {0, 100});
    LONGSHOT_FIELD(fields, bulletFlightTime, {0.0, 100.0});
    LONGSHOT_FIELD(fields, finishDelay, {0.0, 100.0});
    LONGSHOT_FIELD(fields, gunHolderAnimator);
    LONGSHOT_FIELD(fields, gunHolder);
    LONGSHOT_FIELD(fields, powers);
    LONGSHOT_FIELD(fields, aims);
    LONGSHOT_FIELD(fields, hitObjectFinder);
}

void LobbyGunShooting::Inject(engine::Container& container) {
    _saver = container.TryResolve<DataSaver>();
}

void LobbyGunShooting::Shoot(std::function<void()> callback) {
    _finishedCallback = std::move(callback);
    // The record comes from the store, not from the holder, so the gun has to be saved before this
    // call. Without a store a default record is used.
    _gunData = _saver != nullptr ? _saver->Get(GunData{}) : GunData{};
    _bulletsLanded = 0;
    // The animator's object wins over gunHolder when both are set.
    engine::Transform* holder = gunHolderAnimator ? &gunHolderAnimator->GetTransform() : gunHolder.Get();
    LobbyGun* gun = holder != nullptr ? holder->Object().GetComponentInChildren<LobbyGun>() : nullptr;
    _gun = gun;
    if (gun == nullptr) {
        // Nothing to fire: the lobby still moves on.
        GetWorld().GetLog().Error("[LobbyGunShooting] No assembled gun to fire the test volley");
        // The callback is moved to a local before it runs, so one that starts another Shoot does
        // not overwrite the function being executed.
        if (auto done = std::move(_finishedCallback)) {
            done();
        }
        return;
    }
    if (engine::Animator* animator = gunHolderAnimator.Get()) {
        // The holder's animation is stopped so that it does not compete with the turn and sweep
        // tweens.
        animator->speed = 0.0f;
    }
    LoadPower();
    RotateGun().OnComplete([this] { ShootingLoop(); });
}

void LobbyGunShooting::LoadPower() {
    LobbyGun* gun = _gun.Get();
    if (gun == nullptr || powers == nullptr || powers->Count() == 0) {
        return;
    }
    int index = _gunData.PowerId;
    // The stored id may not fit the catalogue: 5 in a catalogue of 4 is logged and becomes 0. An
    // empty catalogue has already returned above, so index 0 exists.
    if (index < 0 || index >= powers->Count()) {
        GetWorld().GetLog().Warning(
            "[LobbyGunShooting] Stored power {} is outside its catalogue of {}; using 0", index,
            powers->Count());
        index = 0;
    }
    // An entry that is not a power gives null here, and the gun then keeps whatever flash and
    // bullet it had.
    auto* power = dynamic_cast<PowerGunPartData*>((*powers)[index]);
    if (power == nullptr) {
        return;
    }
    PoolEffect* muzzle = nullptr;
    if (const PoolEffect* flash = power->muzzle.Get()) {
        muzzle = GetWorld().Instantiate(flash->Object()).GetComponent<PoolEffect>();
        if (muzzle != nullptr) {
            // The flash stays hidden until the first ShowShootEffect.
            muzzle->Hide();
        }
    }
    gun->LoadShootEffectAndBullet(power->bullet.Get(), muzzle);
}

engine::Tween LobbyGunShooting::RotateGun() {
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    engine::Sequence turn = tweens.MakeSequence();
    turn.Append(tweens.LocalRotate(_gun->Gun(), glm::vec3(0.0f, -305.0f, 0.0f), 0.5f))
        .SetLink(_gun->Object());
    return turn;
}

void LobbyGunShooting::ShootingLoop() {
    LobbyGun* gun = _gun.Get();
    if (gun == nullptr) {
        return;
    }
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    engine::Sequence sweep = tweens.MakeSequence();
    sweep.Append(tweens.LocalRotate(gun->Gun(), glm::vec3(0.0f, -285.0f, 0.0f), 1.0f))
        .Append(tweens.LocalRotate(gun->Gun(), glm::vec3(0.0f, -280.0f, 0.0f), 0.25f))
        .SetLink(gun->Object());
    // The volley runs alongside the sweep, so each shot leaves at the angle reached by then,
    // somewhat further round than the last.
    StartRoutine(Volley());
}

// With the default 3 shots, an interval of 0.3 and a delay of 0.5, the shots come at about 0.3,
// 0.6 and 0.9 seconds and the callback at 1.7. The last bullet, with 0.5 seconds of flight, lands
// at about 1.4, so a longer flight time needs a longer finishDelay. If the gun disappears midway,
// its shots are skipped but the waits and the callback still follow.
engine::Routine LobbyGunShooting::Volley() {
    co_await engine::WaitSeconds{ShotInterval};
    for (int shot = 0; shot < shotsCount; ++shot) {
        if (LobbyGun* gun = _gun.Get()) {
            gun->Shoot([this] { LaunchBullet(); });
        }
        co_await engine::WaitSeconds{ShotInterval};
    }
    co_await engine::WaitSeconds{finishDelay};
    if (auto done = std::move(_finishedCallback)) {
        done();
    }
}

void LobbyGunShooting::LaunchBullet() {
    LobbyGun* gun = _gun.Get();
    if (gun == nullptr) {
        return;
    }
    gun->ShowShootEffect();
    const LobbyGunPoints* points = gun->Points();
    const engine::Transform& muzzle =
        points != nullptr && points->GunPoint() != nullptr ? *points->GunPoint() : gun->Gun();
    const glm::vec3 from = muzzle.Position();
    const glm::vec3 direction = muzzle.Forward();
    engine::RaycastHit hit;
    // With no finder or nothing in the way there is no point to fly to, so the shot is flash and
    // sound only and BulletsLanded does not count it.
    if (hitObjectFinder == nullptr ||
        !hitObjectFinder->Cast(GetWorld().Get<engine::Physics>(), engine::Ray{from, direction}, hit)) {
        return;
    }
    // The hit is settled at launch, from this cast. Its direction is the flight reversed, not one
    // read from the surface.
    const HitInfo info(hit.point, -direction, hit.Object());
    const engine::SceneObject* bulletTemplate = gun->Bullet();
    if (bulletTemplate == nullptr) {
        return;
    }
    engine::SceneObject& copy =
        GetWorld().Instantiate(*bulletTemplate, from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
    engine::Transform& flying = copy.GetTransform();
    flying.SetForward(direction);
    flying.SetLocalScale(glm::vec3(BulletScale));
    Bullet* bullet = copy.GetComponent<Bullet>();
    if (bullet != nullptr) {
        // It only flies along the tween and hits where it lands, touching nothing on the way.
        bullet->Deactivate();
    }
    GetWorld()
        .Get<engine::Tweens>()
        .Move(flying, hit.point, bulletFlightTime)
        .SetLink(copy)
        .OnComplete([this, ref = engine::Ref<engine::SceneObject>(&copy), info] {
            engine::SceneObject* live = ref.Get();
            if (live == nullptr) {
                return;
            }
            if (Bullet* landed = live->GetComponent<Bullet>()) {
                landed->CallHit(info);
            }
            // Counted on arrival, even when the copy has no Bullet to report the hit.
            ++_bulletsLanded;
            live->Destroy();
        });
}

}  // namespace game
