#include "game/shooting/ShootControllerSniper.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "game/flow/FlowSeams.h"
#include "game/foundation/IActivatable.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SphereCastFinder.h"
#include "game/shooting/AimController.h"
#include "game/shooting/AimHighlighter.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/BulletLaunchInfo.h"
#include "game/shooting/DamageDistanceModifier.h"
#include "game/shooting/DamagePointVisual.h"
#include "game/shooting/Gun.h"
#include "game/shooting/HitInfo.h"
#include "game/shooting/IDamagable.h"
#include "game/shooting/InputHandler.h"
#include "game/shooting/ShotAim.h"
#include "game/shooting/WeaponSettings.h"
#include "game/shooting/ZoomController.h"

namespace game {
namespace {

// The reload sound plays this long before the gun is ready again.
constexpr float ReloadSoundLead = 0.75f;
constexpr double WeakSpotSearchPeriod = 0.1;

}  // namespace

void ShootControllerSniper::Reflect(engine::Fields& fields) {
    fields("power", power, {0.0, 1e6})("ragdollDamage", ragdollDamage)("ragdollForce", ragdollForce)(
        "bulletsContainer", bulletsContainer)("finalBulletController", finalBulletController)(
        "enemyFinder", enemyFinder)("enemiesManager", enemiesManager)(
        "reloadingProgressBar", reloadingProgressBar)("reloadSound", _reloadSound)("damageModifier",
                                                                                   damageModifier);
}

void ShootControllerSniper::OnCreate() {
    _zoomController = Object().GetComponent<ZoomController>();
    _aimController = Object().GetComponent<AimController>();
    _activatable = Object().GetComponent<IActivatable>();
    _camera = engine::Camera::Main(GetWorld());
    const engine::Screen& screen = GetWorld().Get<engine::Screen>();
    _screenCenter =
        glm::vec3(static_cast<float>(screen.Width() / 2), static_cast<float>(screen.Height() / 2), 0.0f);
    SetReloadFill(0.0f);
}

void ShootControllerSniper::OnEnable() {
    upConnection_ = InputHandler::OnUp(GetWorld()).Connect([this](InputResult input) { TryShoot(input); });
}

void ShootControllerSniper::OnDisable() {
    upConnection_.Disconnect();
    _searchDamagePointVisual.Dispose();
}

IShootEnemies* ShootControllerSniper::Enemies() const {
    return SeamOn<IShootEnemies>(enemiesManager);
}

void ShootControllerSniper::SetGun(Gun* gun) {
    _gun = engine::Ref<Gun>(gun);
}

void ShootControllerSniper::HideGun() {
    if (Gun* gun = _gun.Get()) {
        gun->Object().SetActive(false);
    }
}

void ShootControllerSniper::Load(const ShootingCameras& cameras) {
    _shootingCameras = cameras;
    if (_zoomController != nullptr) {
        _zoomController->Load(cameras);
    }
    if (_aimController != nullptr) {
        _aimController->Load();
    }
}

void ShootControllerSniper::TryActivate() {
    if (_aimController != nullptr) {
        _aimController->Activate();
    }
    // Play starts from a press of the zoom button: that finger, still down, fires when it lifts. Without
    // a press the scope can still be aimed but firing waits for the next activation.
    if (GetWorld().Get<engine::Input>().PointerHeld()) {
        Activate();
    }
}

void ShootControllerSniper::Activate() {
    _isActive = true;
    if (_activatable != nullptr) {
        _activatable->Activate();
    }
    if (_zoomController != nullptr) {
        _zoomController->ShowAim();
    }
    _searchDamagePointVisual.Dispose();
    _searchDamagePointVisual =
        GetWorld().Get<engine::Timers>().Every(WeakSpotSearchPeriod, [this] { SearchDamagePointVisual(); });
    _searchDamagePointVisual.BindTo(*this);
}

void ShootControllerSniper::Deactivate() {
    _isActive = false;
    if (_activatable != nullptr) {
        _activatable->Deactivate();
    }
    if (_aimController != nullptr) {
        _aimController->Deactivate();
    }
    _elapsedTime = 0.0f;
    SetReloadFill(0.0f);
    _reloadingSoundTimer = false;
    _searchDamagePointVisual.Dispose();
}

void ShootControllerSniper::Reset() {
    if (auto* finalBullet = SeamOn<IFinalBulletCamera>(finalBulletController)) {
        finalBullet->Reset();
    }
    isLastShot_ = false;
    if (Gun* gun = _gun.Get()) {
        gun->Object().SetActive(true);
    }
}

void ShootControllerSniper::TryShoot(InputResult /*input*/) {
    Gun* gun = _gun.Get();
    if (!_isActive || _zoomController == nullptr || !_zoomController->IsZoomed() || _elapsedTime > 0.0f ||
        gun == nullptr) {
        return;
    }
    _elapsedTime = gun->Settings() != nullptr ? gun->Settings()->DelayBetweenShots : 0.0f;
    Shoot();
}

void ShootControllerSniper::Shoot() {
    _gun->PlayShootSound();
    _reloadingSoundTimer = true;
    StartRoutine(Burst());
}

engine::Routine ShootControllerSniper::Burst() {
    const engine::Ref<Gun> gun = _gun;
    if (!gun) {
        co_return;
    }
    // A gun without settings fires one bullet at once.
    const WeaponSettings* configured = gun->Settings();
    const float chargeTime = configured != nullptr ? configured->ChargeTime : 0.0f;
    const int shotsInRow = configured != nullptr ? configured->ShotsInRow : 1;
    const float delayInRow = configured != nullptr ? configured->DelayBetweenShotsInRow : 0.0f;
    co_await engine::WaitSeconds{chargeTime};
    if (!gun) {
        co_return;
    }
    gun->ShowShootEffect();
    for (int i = 0; i < shotsInRow && !isLastShot_; ++i) {
        LaunchBullet(i);
        co_await engine::WaitSeconds{delayInRow};
        if (!gun) {
            co_return;
        }
    }
}

void ShootControllerSniper::OnUpdate() {
    if (!_isActive) {
        return;
    }
    if (_elapsedTime > 0.0f) {
        _elapsedTime -= GetWorld().GetTime().DeltaTime();
    }
    if (_reloadingSoundTimer && _elapsedTime <= ReloadSoundLead) {
        _reloadingSoundTimer = false;
        if (engine::AudioSource* sound = _reloadSound.Get()) {
            sound->Play();
        }
        if (Gun* gun = _gun.Get()) {
            gun->ShowReloadAnimation();
        }
    }
    const WeaponSettings* settings = _gun ? _gun->Settings() : nullptr;
    const float delay = settings != nullptr ? settings->DelayBetweenShots : 0.0f;
    SetReloadFill(delay > 0.0f ? std::clamp(_elapsedTime / delay, 0.0f, 1.0f) : 0.0f);
}

void ShootControllerSniper::SetReloadFill(float fill) {
    if (engine::Image* bar = reloadingProgressBar.Get()) {
        bar->SetFillAmount(fill);
    }
}

void ShootControllerSniper::LaunchBullet(int index) {
    Gun* gun = _gun.Get();
    engine::Camera* camera = _camera.Get();
    PoolManager* pool = PoolManager::Instance(GetWorld());
    const Bullet* bulletTemplate = gun != nullptr ? gun->GetBullet() : nullptr;
    if (camera == nullptr || pool == nullptr || bulletTemplate == nullptr) {
        GetWorld().GetLog().Error("[ShootControllerSniper] Can't launch bullet {}: no camera, pool or bullet",
                                  index);
        return;
    }
    engine::Transform& barrel = gun->GunPoints(index);
    gun->Shoot(nullptr);
    const ShotAim aim =
        AimShot(GetWorld().Get<engine::Physics>(), *camera, _screenCenter, enemyFinder, barrel.Position());

    Bullet* bullet =
        pool->PopOrCreate(*bulletTemplate, barrel.Position(), barrel.Rotation(), bulletsContainer.Get());
    bullet->GetTransform().SetRotation(glm::quatLookAt(aim.direction, glm::vec3(0.0f, 1.0f, 0.0f)));
    // A pooled bullet's trail still holds its last flight.
    if (auto* trail = bullet->Object().GetComponentInChildren<engine::TrailRenderer>(true)) {
        trail->Clear();
    } else {
        GetWorld().GetLog().Error("[ShootControllerSniper] Trail is null.");
    }
    const BulletLaunchInfo launch(1.0f, ragdollDamage, ragdollForce, aim.direction * (power * 1.5f),
                                  aim.hitInfo);

    const bool lastShot = WillBeLastShot(aim, Enemies(), bullet->GetTransform().Position());
    if (lastShot && !aim.boss->IsAlive()) {
        // An earlier bullet of the burst finished the boss: this one is not needed.
        bullet->Push();
        return;
    }
    if (lastShot) {
        isLastShot_ = true;
        if (_zoomController != nullptr) {
            _zoomController->ZoomOut();
        }
        bullet->Setup(launch);
        aim.boss->WaitForDeath();
        if (auto* finalBullet = SeamOn<IFinalBulletCamera>(finalBulletController)) {
            finalBullet->Activate(bullet->GetTransform(), aim.hit.rigidbody, nullptr);
        }
        // The gun leaves the picture but stays active for the next level.
        std::vector<engine::MeshRenderer*> renderers;
        gun->Object().GetComponentsInChildren(renderers, true);
        for (engine::MeshRenderer* renderer : renderers) {
            renderer->SetEnabled(false);
        }
        lastShot_.Raise();
        return;
    }
    bullet->Launch(launch);
}

void ShootControllerSniper::SearchDamagePointVisual() {
    engine::Camera* camera = _camera.Get();
    if (_zoomController == nullptr || !_zoomController->IsZoomed() || camera == nullptr) {
        return;
    }
    engine::RaycastHit hit;
    if (GetWorld().Get<engine::Physics>().Raycast(camera->ScreenPointToRay(glm::vec2(_screenCenter)), hit)) {
        if (engine::SceneObject* object = hit.Object()) {
            if (auto* visual = object->GetComponent<DamagePointVisual>()) {
                visual->OnAim();
            }
        }
    }
}

}  // namespace game
