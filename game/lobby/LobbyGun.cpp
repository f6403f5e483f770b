/*
 * Plays a shot on a gun body: Shoot moves the body back and forth and calls back at once, and
 * ShowShootEffect adds flash and sound. The flash and the bullet template come from
 * LoadShootEffectAndBullet, which has to run before the first shot for them to appear.
 */
#include "game/lobby/LobbyGun.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void LobbyGun::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, kickDistance, {0.0, 10.0});
    LONGSHOT_FIELD(fields, kickDuration, {0.0, 10.0});
    LONGSHOT_FIELD(fields, returnDuration, {0.0, 10.0});
}

void LobbyGun::OnCreate() {
    _points = Object().GetComponent<LobbyGunPoints>();
}

void LobbyGun::Shoot(std::function<void()> callback) {
    // A kick still running is completed before the rest position is read. Otherwise a quick second
    // shot would take a mid-kick position as rest, and the gun would creep backwards.
    if (_kick.IsActive()) {
        _kick.Complete();
    }
    engine::Transform& body = GetTransform();
    const glm::vec3 rest = body.LocalPosition();
    // The offset is turned by the local rotation because LocalPosition is in the parent's frame.
    // Unrotated at (0.5, 0, 0) with a kick of 0.06, the body goes to (0.5, 0, -0.06).
    const glm::vec3 back = rest - body.LocalRotation() * glm::vec3(0.0f, 0.0f, kickDistance);
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    _kick = tweens.MakeSequence();
    _kick.Append(tweens.LocalMove(body, back, kickDuration).SetEase(engine::Ease::EaseOutQuad))
        .Append(tweens.LocalMove(body, rest, returnDuration).SetEase(engine::Ease::EaseInOutQuad))
        .SetLink(Object());
    if (callback) {
        callback();
    }
}

void LobbyGun::ShowShootEffect() {
    if (PoolEffect* effect = _shootEffect.Get()) {
        effect->Show();
    }
    if (auto* sound = Object().GetComponent<engine::AudioSource>()) {
        sound->Play();
    }
}

void LobbyGun::LoadShootEffectAndBullet(engine::SceneObject* bullet, PoolEffect* muzzle) {
    _bullet = bullet;
    _shootEffect = muzzle;
    if (muzzle == nullptr) {
        return;
    }
    engine::Transform& seat =
        _points && _points->GunPoint() != nullptr ? *_points->GunPoint() : GetTransform();
    engine::Transform& flash = muzzle->GetTransform();
    flash.SetParent(&seat, false);
    flash.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    flash.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace game
