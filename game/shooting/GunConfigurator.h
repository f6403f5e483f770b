#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/common/GunData.h"
#include "game/shooting/Gun.h"
#include "game/shooting/IGunConfigurator.h"
#include "game/shooting/IShootController.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

class Bullet;
class DataSaver;
class Gun;
class GunPartData;
class GunPartsSet;
class IShootController;

// Builds the gun assembled in the lobby (body, scope, power) at every menu entry and hands it to the
// shoot controller. A stored index outside its catalogue falls back to part 0, with a warning logged.
class GunConfigurator : public engine::Component, public IGunConfigurator {
public:
    static constexpr const char* TypeName = "GunConfigurator";

    // Designer.
    engine::Ref<engine::Transform> gunPlace;
    engine::Ref<engine::Image> aimView;
    GunPartsSet* guns = nullptr;
    GunPartsSet* aims = nullptr;
    GunPartsSet* powers = nullptr;
    // Optional: the object carrying the shoot controller, when the container does not bind one.
    engine::Ref<engine::SceneObject> shootController;

    void Reflect(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

    void LoadGun() override;

    Gun* CurrentGun() const { return _gun.Get(); }
    // The composition the last LoadGun read.
    const GunData& LoadedGunData() const { return _gunData; }

private:
    IShootController* ShootController() const;
    // Part `index` of `set`, or part 0 (a warning) when the index is outside it; nothing for an empty set.
    GunPartData* PartAt(const GunPartsSet* set, int index, const char* what) const;
    // Tops the pool up with what the gun's shots take out during play.
    void ReserveShots(const Gun& gun, const Bullet* bullet);

    IShootController* _shootController = nullptr;
    // Bound by the gameplay scene; without it the default gun is built.
    DataSaver* _saver = nullptr;
    GunData _gunData;
    engine::Ref<Gun> _gun;
    engine::Ref<engine::SceneObject> _gunObject;
    const Bullet* _reservedBullet = nullptr;  // the bullet whose shots the pool was last topped up with
};

}  // namespace game
