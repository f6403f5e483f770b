#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/foundation/PoolEffect.h"
#include "game/lobby/LobbyGunPoints.h"

namespace game {

// The shooting side of a gun body in the lobby: the kick of a shot, its flash and sound, and the bullet
// the test volley fires. The kick is a short tween on the body; the shot leaves as the kick starts.
class LobbyGun : public engine::Component {
public:
    static constexpr const char* TypeName = "LobbyGun";

    // Designer: how far back the body kicks, and the seconds of the kick and of the return.
    float kickDistance = 0.06f;
    float kickDuration = 0.05f;
    float returnDuration = 0.12f;

    void Reflect(engine::Fields& fields) override;

    engine::Transform& Gun() { return GetTransform(); }
    LobbyGunPoints* Points() const { return _points.Get(); }
    PoolEffect* ShootEffect() const { return _shootEffect.Get(); }
    engine::SceneObject* Bullet() const { return _bullet.Get(); }

    // Plays the kick; `callback` is the shot leaving.
    void Shoot(std::function<void()> callback);
    // The muzzle flash and the shot's sound, whether or not anything is hit.
    void ShowShootEffect();
    // The muzzle is seated at the gun point.
    void LoadShootEffectAndBullet(engine::SceneObject* bullet, PoolEffect* muzzle);

protected:
    void OnCreate() override;

private:
    engine::Ref<LobbyGunPoints> _points;
    engine::Ref<PoolEffect> _shootEffect;
    engine::Ref<engine::SceneObject> _bullet;
    engine::Sequence _kick;
};

}  // namespace game
