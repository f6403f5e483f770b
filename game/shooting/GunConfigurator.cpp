/*
 * Assembles the gun from the stored body, scope and power choices and passes it to the shoot
 * controller. LoadGun destroys the previous gun, builds the body, attaches scope, bullet and
 * muzzle flash to it, tops up the pool and hands the gun over last. PartAt guards each catalogue
 * lookup. Without a usable body the load stops early, while a missing scope or power part only
 * leaves that piece off.
 */
#include "game/shooting/GunConfigurator.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorSprite.h"
#include "game/common/DataSaver.h"
#include "game/common/GunPartData.h"
#include "game/common/GunPartsSet.h"
#include "game/foundation/InterfaceOn.h"
#include "game/foundation/PoolEffect.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/Gun.h"
#include "game/shooting/IShootController.h"
#include "game/shooting/WeaponSettings.h"

namespace game {

void GunConfigurator::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, gunPlace);
    LONGSHOT_FIELD(fields, aimView);
    LONGSHOT_FIELD(fields, guns);
    LONGSHOT_FIELD(fields, aims);
    LONGSHOT_FIELD(fields, powers);
    LONGSHOT_FIELD(fields, shootController);
}

void GunConfigurator::Inject(engine::Container& container) {
    _shootController = container.TryResolve<IShootController>();
    _saver = container.Resolve<DataSaver>();
}

// The controller bound in the container wins; the designer's object is searched only when there is
// none.
IShootController* GunConfigurator::ShootController() const {
    if (_shootController != nullptr) {
        return _shootController;
    }
    return InterfaceOn<IShootController>(shootController);
}

GunPartData* GunConfigurator::PartAt(const GunPartsSet* set, int index, const char* what) const {
    // Checked before the index, because the fallback to part 0 needs at least one entry.
    if (set == nullptr || set->Count() == 0) {
        GetWorld().GetLog().Error("[GunConfigurator] The {} catalogue is missing or empty", what);
        return nullptr;
    }
    // With a catalogue of 4, a stored 7 or -1 logs a warning and gives part 0, while 3 is used as
    // it is.
    if (index < 0 || index >= set->Count()) {
        GetWorld().GetLog().Warning(
            "[GunConfigurator] Stored {} index {} is outside its catalogue of {}; using 0", what, index,
            set->Count());
        index = 0;
    }
    return (*set)[index];
}

void GunConfigurator::LoadGun() {
    if (engine::SceneObject* previous = _gunObject.Get()) {
        previous->Destroy();
    }
    // Cleared before any early return below, so a failed load leaves CurrentGun empty instead of
    // pointing at the gun just destroyed.
    _gunObject = nullptr;
    _gun = nullptr;

    // Without a saver the default composition is built.
    const GunData data = _saver != nullptr ? _saver->Get(GunData{}) : GunData{};
    _gunData = data;

    // The cast gives null both for a missing part and for one that is no gun body, so a single
    // check below covers both.
    auto* body = dynamic_cast<BaseGunPartData*>(PartAt(guns, data.GunId, "gun"));
    engine::SceneObject* gunTemplate = body != nullptr ? body->gameplayGun.Get() : nullptr;
    if (gunTemplate == nullptr) {
        GetWorld().GetLog().Error("[GunConfigurator] No gameplay gun for gun part {}", data.GunId);
        return;
    }
    engine::SceneObject& gunObject = GetWorld().Instantiate(*gunTemplate, gunPlace.Get());
    gunObject.GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _gunObject = &gunObject;
    Gun* gun = gunObject.GetComponent<Gun>();
    if (gun == nullptr) {
        GetWorld().GetLog().Error("[GunConfigurator] '{}' has no Gun", gunObject.Name());
        return;
    }
    _gun = gun;
    // Logged but not fatal: Gun::GunPoints puts another point in place of a missing one.
    if (!gun->HasEnoughGunPoints()) {
        GetWorld().GetLog().Error("[GunConfigurator] Gun '{}' has {} barrel points for {} shots in a row",
                                  gunObject.Name(), gun->GunPointCount(),
                                  gun->Settings() != nullptr ? gun->Settings()->ShotsInRow : 1);
    }

    if (auto* aim = dynamic_cast<AimGunPartData*>(PartAt(aims, data.AimId, "aim"))) {
        if (engine::SceneObject* aimTemplate = aim->gameplayAim.Get()) {
            gun->SetAim(GetWorld().Instantiate(*aimTemplate).GetTransform());
        }
        // The reticle on screen is set independently of the scope model, so a part may bring
        // either one without the other.
        if (engine::Image* view = aimView.Get(); view != nullptr && aim->aimSprite != nullptr) {
            view->sprite = aim->aimSprite->Id();
            // Each reticle is drawn at its own size: a dot, a ring round the target, a chevron.
            if (auto* rect = view->Object().GetComponent<engine::RectTransform>()) {
                rect->sizeDelta = glm::vec2(aim->aimSprite->vector.size);
            }
        }
    }

    if (auto* power = dynamic_cast<PowerGunPartData*>(PartAt(powers, data.PowerId, "power"))) {
        engine::SceneObject* bulletTemplate = power->bullet.Get();
        // This is the template's own component, not a copy; the copies that fly are reserved in
        // the pool from it.
        Bullet* bullet = bulletTemplate != nullptr ? bulletTemplate->GetComponent<Bullet>() : nullptr;
        PoolEffect* muzzle = nullptr;
        if (const PoolEffect* muzzleTemplate = power->muzzle.Get()) {
            muzzle = GetWorld().Instantiate(muzzleTemplate->Object()).GetComponent<PoolEffect>();
            // Hidden until the first shot; as a returned effect its own hide later does nothing.
            if (muzzle != nullptr && PoolManager::Instance(GetWorld()) != nullptr) {
                muzzle->Push();
            } else if (muzzle != nullptr) {
                // With no pool manager to return to, the flash is simply switched off.
                muzzle->Object().SetActive(false);
            }
        }
        // Either may be null here: LoadBullet attaches a flash only if there is one, and
        // ReserveShots returns at once without a bullet.
        gun->LoadBullet(bullet, muzzle);
        ReserveShots(*gun, bullet);
    }

    if (IShootController* controller = ShootController()) {
        // Comes last so that the controller receives a gun with its scope, bullet and flash
        // already in place.
        controller->SetGun(gun);
    } else {
        GetWorld().GetLog().Error("[GunConfigurator] No shoot controller to hand the gun to");
    }
}

void GunConfigurator::ReserveShots(const Gun& gun, const Bullet* bullet) {
    PoolManager* pool = PoolManager::Instance(GetWorld());
    // Once per bullet: the copies come back to the pool after each level, so a later menu entry with the
    // same bullet has them (topping up while one is still out would hand out fresh ones before it).
    if (pool == nullptr || bullet == nullptr || bullet == _reservedBullet) {
        return;
    }
    // Only the latest bullet is remembered, so going from bullet A to B and back to A reserves for
    // A again.
    _reservedBullet = bullet;
    // A burst's bullets, each with its hit flash: made while the level loads, so the first shot and the
    // first hit take them from the pool instead of copying templates mid-frame.
    const int burst = gun.Settings() != nullptr ? gun.Settings()->ShotsInRow : 1;
    // Three shots in a row reserve three bullets and, if the bullet has a hit effect, three
    // flashes.
    pool->ReserveAhead(*bullet, burst, &pool->FreeContainer());
    if (const PoolEffect* flash = bullet->HitEffect.Get()) {
        pool->ReserveAhead(*flash, burst, &pool->FreeContainer());
    }
}

}  // namespace game
