/*
 * Keeps the attached parts and the chosen ids while the gun is put together. SetPart files each
 * part, and a body also becomes _gun, through which GetPlacePoint and AttachedLobbyGun look, so
 * the body has to be set before the seats on it can be found. SaveData stores the ids, and Clear
 * removes the parts for a new visit.
 */
#include "game/lobby/LobbyGunHolder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Container.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/common/DataSaver.h"
#include "game/lobby/LobbyGun.h"
#include "game/lobby/LobbyGunPoints.h"

namespace game {

void LobbyGunHolder::Inject(engine::Container& container) {
    _saver = container.TryResolve<DataSaver>();
}

void LobbyGunHolder::OnCreate() {
    _animator = Object().GetComponent<engine::Animator>();
}

LobbyGun* LobbyGunHolder::AttachedLobbyGun() const {
    engine::SceneObject* gun = _gun.Get();
    return gun != nullptr ? gun->GetComponent<LobbyGun>() : nullptr;
}

engine::Transform& LobbyGunHolder::GetPlacePoint(LobbyGunPartType type) {
    const engine::SceneObject* gun = _gun.Get();
    const LobbyGunPoints* points = gun != nullptr ? gun->GetComponent<LobbyGunPoints>() : nullptr;
    // A missing body, points component or point falls through to the holder's own transform, so
    // the caller gets a usable seat in every case.
    if (points != nullptr && type == LobbyGunPartType::Aim && points->AimPoint() != nullptr) {
        return *points->AimPoint();
    }
    if (points != nullptr && type == LobbyGunPartType::Power && points->CenterPoint() != nullptr) {
        return *points->CenterPoint();
    }
    return GetTransform();
}

void LobbyGunHolder::SetPart(GunPart& part) {
    SetIdByType(part.Type, part.Id);
    part.IsUnlocked = false;
    engine::Transform& seat = part.GetTransform();
    // Only aims and bodies are reparented here; a power stays under the parent it already has.
    if (part.Type == LobbyGunPartType::Aim) {
        seat.SetParent(&GetPlacePoint(LobbyGunPartType::Aim));
    } else if (part.Type == LobbyGunPartType::Gun) {
        seat.SetParent(&GetTransform());
        seat.SetLocalPosition(GunSeat);
        _gun = &part.Object();
    }
    if (PoolEffect* effect = part.PlaceEffect.Get()) {
        effect->Show();
    }
    // Kept so that Clear can destroy the part and OnDisable can hide its effect.
    _parts.emplace_back(&part);
}

void LobbyGunHolder::SaveData() {
    if (_saver != nullptr) {
        _saver->Save(gunData);
    } else {
        GetWorld().GetLog().Error("[LobbyGunHolder] No store to save the gun in");
    }
}

void LobbyGunHolder::Clear() {
    if (engine::Animator* animator = _animator.Get()) {
        // LobbyGunShooting sets its animator's speed to 0 for the volley; where that is this
        // animator, it would stay frozen in the next visit without this.
        animator->speed = 1.0f;
    }
    _gun = nullptr;
    for (const engine::Ref<GunPart>& part : _parts) {
        if (GunPart* live = part.Get()) {
            live->Object().Destroy();
        }
    }
    // Only the parts go: gunData keeps the ids chosen last until SetPart or SetIdByType replaces
    // them.
    _parts.clear();
}

void LobbyGunHolder::OnDisable() {
    for (const engine::Ref<GunPart>& part : _parts) {
        if (GunPart* live = part.Get(); live != nullptr && live->PlaceEffect.Get() != nullptr) {
            live->PlaceEffect->Hide();
        }
    }
}

}  // namespace game
