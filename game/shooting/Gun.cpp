/*
 * Runs the gun model during play: it triggers animations, sound and muzzle flash, and finds the
 * barrel point for each bullet of a burst. SetAim and LoadBullet fit the scope, bullet and flash
 * from outside. Shoot only starts the animation and leaves the callback with the event handler
 * found in OnCreate. Animator, handler, sound and flash are each optional, and a missing one is
 * passed over.
 */
#include "game/shooting/Gun.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/foundation/PoolEffect.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/ScopeLens.h"
#include "game/shooting/ShootAnimationEventHandler.h"
#include "game/shooting/WeaponSettings.h"

namespace game {

namespace {

// Parents first, since the local values that follow are relative to the new parent; the child ends
// up with exactly the parent's pose and scale.
void AttachAtOrigin(engine::Transform& child, engine::Transform* parent) {
    child.SetParent(parent, false);
    child.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    child.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

void Gun::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, aimPoint);
    LONGSHOT_FIELD(fields, gunPoints);
    LONGSHOT_FIELD(fields, muzzlePoint);
    LONGSHOT_FIELD(fields, audioSource);
    fields("settings", _settings);
}

void Gun::OnCreate() {
    _eventHandler = Object().GetComponentInChildren<ShootAnimationEventHandler>(true);
    _animator = Object().GetComponentInChildren<engine::Animator>(true);
}

bool Gun::HasEnoughGunPoints() const {
    // A gun without settings counts as firing one bullet per burst.
    const int needed = _settings != nullptr ? _settings->ShotsInRow : 1;
    if (GunPointCount() < needed) {
        return false;
    }
    // The count alone is not enough, because an entry in the list can be empty or its object gone.
    for (int i = 0; i < needed; ++i) {
        if (gunPoints[static_cast<size_t>(i)].Get() == nullptr) {
            return false;
        }
    }
    return true;
}

engine::Transform& Gun::GunPoints(int index) {
    if (index >= 0 && index < GunPointCount()) {
        if (engine::Transform* point = gunPoints[static_cast<size_t>(index)].Get()) {
            return *point;
        }
    }
    // The flag belongs to this gun and is not cleared here, so a burst that lacks several points
    // logs only the first one.
    if (!_reportedMissingPoint) {
        _reportedMissingPoint = true;
        GetWorld().GetLog().Error("Gun '{}' has no barrel point {} (it has {}); a burst needs one per bullet",
                                  Object().Name(), index, GunPointCount());
    }
    // Searches backwards for the last live point: with three points and index 3 it gives point 2,
    // or point 1 if point 2 is gone.
    for (int i = GunPointCount() - 1; i >= 0; --i) {
        if (engine::Transform* point = gunPoints[static_cast<size_t>(i)].Get()) {
            return *point;
        }
    }
    return GetTransform();
}

void Gun::Shoot(std::function<void()> callback) {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(ShootHash);
    }
    if (ShootAnimationEventHandler* handler = _eventHandler.Get()) {
        handler->SetupCallback(std::move(callback));
    }
}

void Gun::ShowReloadAnimation() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(ReloadHash);
    }
}

void Gun::ShowShootEffect() {
    if (PoolEffect* effect = _shootEffect.Get()) {
        effect->Show();
    }
}

void Gun::PlayShootSound() {
    if (engine::AudioSource* source = audioSource.Get()) {
        source->Play();
    }
}

void Gun::SetAim(engine::Transform& aim) {
    AttachAtOrigin(aim, aimPoint.Get() != nullptr ? aimPoint.Get() : &GetTransform());
    // Overwrites the lens even when nothing is found, so a scope without one does not keep the
    // previous scope's lens.
    _lens = aim.Object().GetComponentInChildren<ScopeLens>(true);
}

void Gun::LoadBullet(Bullet* bullet, PoolEffect* muzzle) {
    _bullet = bullet;
    _shootEffect = muzzle;
    if (muzzle != nullptr) {
        AttachAtOrigin(muzzle->GetTransform(),
                       muzzlePoint.Get() != nullptr ? muzzlePoint.Get() : &GetTransform());
    }
}

}  // namespace game
