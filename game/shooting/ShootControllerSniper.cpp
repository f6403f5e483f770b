/*
 * Fires one burst when the finger lifts while the scope is up, then blocks further shots until a
 * cool-down has run out. TryShoot loads _elapsedTime with the gun's delay, and OnUpdate counts it
 * down, drives the reload bar and plays the reload sound shortly before the end. While the
 * controller is active, a repeating timer looks for a weak spot under the crosshair. The input
 * connection follows enable and disable, whereas the search timer starts in Activate and ends in
 * Deactivate or OnDisable.
 */
#include "game/shooting/ShootControllerSniper.h"

#include <algorithm>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/foundation/InterfaceOn.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/DamagePointVisual.h"
#include "game/shooting/IFinalBulletCamera.h"
#include "game/shooting/InputHandler.h"
#include "game/shooting/ShotAim.h"
#include "game/shooting/ZoomController.h"

namespace game {
namespace {

// The reload sound plays this long before the gun is ready again.
constexpr float ReloadSoundLead = 0.75f;
// Seconds between searches: ten raycasts a second instead of one per frame.
constexpr double WeakSpotSearchPeriod = 0.1;

}  // namespace

void ShootControllerSniper::Reflect(engine::Fields& fields) {
    ShootControllerBase::Reflect(fields);
    LONGSHOT_FIELD(fields, reloadingProgressBar);
    fields("reloadSound", _reloadSound);
}

void ShootControllerSniper::OnCreate() {
    ShootControllerBase::OnCreate();
    SetReloadFill(0.0f);
}

void ShootControllerSniper::OnEnable() {
    _upConnection =
        InputHandler::OnUp(GetWorld()).Connect(this, [this](InputResult input) { TryShoot(input); });
}

void ShootControllerSniper::OnDisable() {
    _upConnection.Disconnect();
    _searchDamagePointVisual.Dispose();
}

void ShootControllerSniper::Activate() {
    ShootControllerBase::Activate();
    // A repeated activation replaces the old timer, otherwise two searches would run side by side.
    _searchDamagePointVisual.Dispose();
    _searchDamagePointVisual =
        GetWorld().Get<engine::Timers>().Every(WeakSpotSearchPeriod, [this] { SearchDamagePointVisual(); });
    _searchDamagePointVisual.BindTo(*this);
}

void ShootControllerSniper::Deactivate() {
    DeactivateAiming();
    // The next activation may fire at once.
    _elapsedTime = 0.0f;
    SetReloadFill(0.0f);
    // With the cool-down set to 0, a flag left on would play the reload sound at the first update
    // of the next activation.
    _reloadingSoundTimer = false;
    _searchDamagePointVisual.Dispose();
}

void ShootControllerSniper::TryShoot(InputResult /*input*/) {
    if (!_isActive || _zoomController == nullptr || !_zoomController->IsZoomed() || _elapsedTime > 0.0f ||
        !_gun) {
        return;
    }
    // The cool-down counts from the release, so the charge time and the whole burst run inside it.
    _elapsedTime = DelayBetweenShots();
    _reloadingSoundTimer = true;
    StartBurst();
}

void ShootControllerSniper::OnUpdate() {
    if (!_isActive) {
        return;
    }
    if (_elapsedTime > 0.0f) {
        _elapsedTime -= GetWorld().GetTime().DeltaTime();
    }
    // With a delay of 2 s the sound comes about 1.25 s after the shot; with a delay of 0.75 s or
    // less it comes at the next active update. Clearing the flag keeps it to one play per shot.
    if (_reloadingSoundTimer && _elapsedTime <= ReloadSoundLead) {
        _reloadingSoundTimer = false;
        if (engine::AudioSource* sound = _reloadSound.Get()) {
            sound->Play();
        }
        if (Gun* gun = _gun.Get()) {
            gun->ShowReloadAnimation();
        }
    }
    const float delay = DelayBetweenShots();
    // The bar shows the share still to wait: 0.5 s left of 2 s fills a quarter. The clamp absorbs
    // the small negative rest of the final step, and a gun without a delay skips the division by
    // zero.
    SetReloadFill(delay > 0.0f ? std::clamp(_elapsedTime / delay, 0.0f, 1.0f) : 0.0f);
}

void ShootControllerSniper::SetReloadFill(float fill) {
    if (engine::Image* bar = reloadingProgressBar.Get()) {
        bar->SetFillAmount(fill);
    }
}

void ShootControllerSniper::PrepareBullet(Bullet& bullet, const ShotAim& /*aim*/,
                                          const glm::vec3& /*barrel*/) {
    // A pooled bullet's trail still holds its last flight; the trail starts hidden on the template.
    if (auto* trail = bullet.Object().GetComponentInChildren<engine::TrailRenderer>(true)) {
        // LaunchBullet has already moved the bullet to the barrel, so no trail is drawn from its
        // old place to the new one.
        trail->Clear();
    } else {
        GetWorld().GetLog().Error("[ShootControllerSniper] Trail is null.");
    }
}

void ShootControllerSniper::HandOverLastShot(Bullet& bullet, const ShotAim& aim) {
    if (auto* finalBullet = InterfaceOn<IFinalBulletCamera>(finalBulletController)) {
        // WillBeLastShot has already required a rigidbody on the hit, so the camera gets a real
        // target here.
        finalBullet->Activate(bullet.GetTransform(), aim.hit.rigidbody, nullptr);
    }
    // The gun leaves the picture but stays active for the next level.
    if (Gun* gun = _gun.Get()) {
        std::vector<engine::MeshRenderer*> renderers;
        gun->Object().GetComponentsInChildren(renderers, true);
        for (engine::MeshRenderer* renderer : renderers) {
            renderer->SetEnabled(false);
        }
    }
}

void ShootControllerSniper::SearchDamagePointVisual() {
    engine::Camera* camera = _camera.Get();
    if (_zoomController == nullptr || !_zoomController->IsZoomed() || camera == nullptr) {
        return;
    }
    engine::Physics& physics = GetWorld().Get<engine::Physics>();
    // The default layers: the boss's feet trigger sits on "IgnoreRaycast" and would hide a marker on a shin.
    int layers = engine::AllLayers;
    // A negative number means the layer does not exist and the mask stays whole. If the layer were
    // number 2, bit value 4 would be removed.
    if (const int ignored = physics.NameToLayer("IgnoreRaycast"); ignored >= 0) {
        layers &= ~(1 << ignored);
    }
    engine::RaycastHit hit;
    if (physics.Raycast(camera->ScreenPointToRay(ScreenCenter()), hit, engine::Physics::Unlimited, layers)) {
        if (engine::SceneObject* object = hit.Object()) {
            // Only the hit object itself is asked, not its ancestors, so the visual must sit on
            // the same object as the collider.
            if (auto* visual = object->GetComponent<DamagePointVisual>()) {
                visual->OnAim();
            }
        }
    }
}

}  // namespace game
