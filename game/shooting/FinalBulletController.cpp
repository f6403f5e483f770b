/*
 * Stages the replay of the shot that kills a boss. Activate checks the target, lays the camera
 * track and flies the bullet to the bone with a tween; when that tween completes, Hit kills the
 * boss and opens the X-ray and the final camera. Timers then end the slow motion, close the X-ray
 * and freeze the camera's look. A press can cut this short through SkipToFall, and Reset clears it
 * for the next shot. When the replay can't be staged, KillPlainly does the kill alone. The pending
 * tweens are kept in one list, so they can be cancelled together.
 */
#include "game/shooting/FinalBulletController.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraState.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/common/TakeDamageInfo.h"
#include "game/foundation/PoolManager.h"
#include "game/shooting/Bone.h"
#include "game/shooting/Bullet.h"
#include "game/shooting/IFinalBulletTarget.h"

namespace game {
namespace {

constexpr glm::vec3 WorldUp{0.0f, 1.0f, 0.0f};

// Guards the division: a vector of length 1e-6 or less has no usable direction and would give huge
// or NaN values, so the fallback is returned as it is.
glm::vec3 UnitOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

void SetObjectActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->Object().SetActive(active);
    }
}

}  // namespace

void FinalBulletController::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, settings);
    LONGSHOT_FIELD(fields, slowMotionController);
    LONGSHOT_FIELD(fields, bulletTrackConfiguratorTemplate);
    LONGSHOT_FIELD(fields, finalCamera);
    LONGSHOT_FIELD(fields, cameraFollower);
    LONGSHOT_FIELD(fields, blood);
    LONGSHOT_FIELD(fields, finalCameraFocusPoints);
    LONGSHOT_FIELD(fields, xRayCamera);
    LONGSHOT_FIELD(fields, xRayView);
}

// Stores what Activate and Hit read later. Calling it again replaces the settings and colour but
// builds no second track while one is in use or spare.
void FinalBulletController::Setup(const FinalBulletTrackSettings* trackSettings,
                                  const engine::MinMaxGradient& bloodColor) {
    _trackSettings = trackSettings;
    _bloodColor = bloodColor;
    // The shot's track and blood are made with the level, so the last shot copies no template mid-play.
    if (_trackConfigurator.Get() == nullptr && _spareTrack.Get() == nullptr) {
        // Made ahead of need: the world's random numbers are left where they were.
        const std::mt19937_64 draws = GetWorld().GetRandom().Engine();
        FinalBulletTrackConfigurator* track = TakeTrack();
        GetWorld().GetRandom().Engine() = draws;
        if (track != nullptr) {
            track->LoadSettings(_trackSettings);
            // No bullet or bone is known yet, so this object stands in for both ends; Activate
            // calls Setup again with the real ones.
            track->Setup(GetTransform(), GetTransform());
            if (const engine::DollyPath* path = track->Path()) {
                (void)path->Length();  // lays the samples out once, so their storage exists
            }
            RetireTrack(track);
        }
    }
}

// Prefers the spare and empties its slot, so one track is never handed out twice. Otherwise it
// copies the template under this object, and returns null when no template is set.
FinalBulletTrackConfigurator* FinalBulletController::TakeTrack() {
    if (FinalBulletTrackConfigurator* spare = _spareTrack.Get()) {
        _spareTrack = nullptr;
        spare->Object().SetActive(true);
        return spare;
    }
    const FinalBulletTrackConfigurator* pathTemplate = bulletTrackConfiguratorTemplate.Get();
    if (pathTemplate == nullptr) {
        return nullptr;
    }
    engine::SceneObject& copy = GetWorld().Instantiate(pathTemplate->Object(), &GetTransform());
    return copy.GetComponent<FinalBulletTrackConfigurator>();
}

// There is a single spare slot. A null track returns early and leaves the slot alone, so a second
// Reset in a row does not lose the spare. The caller clears its own reference to the track.
void FinalBulletController::RetireTrack(FinalBulletTrackConfigurator* track) {
    if (track == nullptr) {
        return;
    }
    track->Object().SetActive(false);
    _spareTrack = track;
}

// Finished tweens are dropped here, which keeps the list from growing from shot to shot. The link
// ties the tween to this component, and the returned handle refers to the tween just listed.
engine::Tween FinalBulletController::Track(engine::Tween tween) {
    std::erase_if(_pending, [](const engine::Tween& t) { return !t.IsActive(); });
    tween.SetLink(*this);
    _pending.push_back(tween);
    return tween;
}

// The flight and growth handles are cleared too, so SkipToFall can't complete a tween of a shot
// that was cancelled.
void FinalBulletController::KillPendingTweens() {
    for (engine::Tween& tween : _pending) {
        tween.Kill();
    }
    _pending.clear();
    _flight = {};
    _growth = {};
}

// Needs a boss and a bone at or above the struck object, a ragdoll for that object, and the
// settings. If one is missing, the boss is killed at once and onHit runs before this returns;
// otherwise onHit is held until Hit.
void FinalBulletController::Activate(engine::Transform& bullet, engine::Rigidbody* target,
                                     std::function<void()> onHit) {
    engine::SceneObject* hitObject = target != nullptr ? &target->Object() : nullptr;
    IFinalBulletTarget* boss =
        hitObject != nullptr ? hitObject->GetComponentInParent<IFinalBulletTarget>() : nullptr;
    Bone* bone = hitObject != nullptr ? hitObject->GetComponentInParent<Bone>() : nullptr;
    const bool ragdoll = boss != nullptr && boss->HasRagdoll(*hitObject);
    if (boss == nullptr || bone == nullptr || !ragdoll || settings == nullptr) {
        GetWorld().GetLog().Error(
            "FinalBulletController: can't replay the shot at '{}' (boss {}, bone {}, ragdoll {}, settings "
            "{}); "
            "the boss is killed without it",
            hitObject != nullptr ? hitObject->Name() : std::string("nothing"), boss != nullptr,
            bone != nullptr, ragdoll, settings != nullptr);
        KillPlainly(bullet, target, boss, onHit);
        return;
    }

    // A shot that is still playing (no Reset in between) gives way to this one.
    KillPendingTweens();
    // Retiring before taking lets the next shot reuse the very same track object instead of making
    // another copy.
    RetireTrack(_trackConfigurator.Get());
    _trackConfigurator = nullptr;

    engine::Transform& hitPoint = bone->TargetHitPoint();
    engine::DollyPath* path = nullptr;
    {
        _trackConfigurator = TakeTrack();
        if (FinalBulletTrackConfigurator* configurator = _trackConfigurator.Get()) {
            configurator->LoadSettings(_trackSettings);
            configurator->Setup(bullet, hitPoint);
            path = configurator->Path();
        }
    }
    // The rider looks past the bullet at the bone it will strike, so the boss grows ahead of it.
    if (CameraTrackFollower* follower = cameraFollower.Get()) {
        follower->Object().SetActive(true);
        follower->Setup(path, &hitPoint);
        follower->Activate();
    }
    if (SlowMotionController* slowMotion = slowMotionController.Get();
        slowMotion != nullptr && slowMotion->Enabled()) {
        slowMotion->Activate();
    }
    // From here on the flight tween moves the bullet, so its own component is deactivated first.
    if (Bullet* simulated = bullet.Object().GetComponent<Bullet>()) {
        simulated->Deactivate();
    }

    _playing = true;
    _skipped = false;
    _lookFollowsBody = false;
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    _growth = Track(tweens.Scale(bullet, 2.0f, settings->InBulletDuration));
    bullet.LookAt(hitPoint.Position());
    // Filled in before the flight starts, because Hit reads it and can run inside this very call
    // when reduced motion is on. The launch position has to be kept here, since the bullet will
    // have moved by then.
    _hitInfo = FinalBulletHitInfo{target, bone, &bullet, bullet.Position(), std::move(onHit)};
    // Takes as long as the growth tween above, so the bullet reaches double size as it arrives. It
    // runs on game time, while two of the timers set in Hit run on real time.
    _flight = Track(tweens.Move(bullet, hitPoint.Position(), settings->InBulletDuration)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(engine::TweenTime::Game)
                        .OnComplete([this] { Hit(); }));
    // Must come last: SkipToFall does nothing unless the playing flag is set, and it needs the
    // flight handle to complete.
    if (_reducedMotion) {
        SkipToFall();
    }
}

// Runs once the bullet reaches the bone, either at the end of the flight or when SkipToFall
// completes it early. The references are looked up again, as the objects may have gone since
// Activate.
void FinalBulletController::Hit() {
    Bone* bone = _hitInfo.Bone.Get();
    engine::Rigidbody* target = _hitInfo.Target.Get();
    engine::Transform* bullet = _hitInfo.Bullet.Get();
    IFinalBulletTarget* boss =
        target != nullptr ? target->Object().GetComponentInParent<IFinalBulletTarget>() : nullptr;
    // Taken out of the shared state first, so the callback can run only once. The explicit clear
    // matters because a moved-from std::function is not guaranteed to be empty.
    std::function<void()> callback = std::move(_hitInfo.HitCallback);
    _hitInfo.HitCallback = nullptr;
    if (bone == nullptr || target == nullptr || boss == nullptr) {
        // The body went while the bullet flew (a level torn down mid-shot): nothing is left to stage.
        GetWorld().GetLog().Warning("FinalBulletController: the target is gone at the hit");
        // Whoever waits for the hit is still told, even though nothing is staged.
        if (callback) {
            callback();
        }
        return;
    }

    engine::Transform& hitPoint = bone->TargetHitPoint();
    const glm::vec3 t = hitPoint.Position();
    const glm::vec3 v = t - _hitInfo.BulletLaunchPosition;
    const float d = glm::length(v);
    // If the bullet started on the hit point there is no path to take a direction from, so its
    // forward axis is used, or +Z when the bullet is gone.
    const glm::vec3 n = UnitOr(v, bullet != nullptr ? bullet->Forward() : glm::vec3(0.0f, 0.0f, 1.0f));

    if (SlowMotionController* slowMotion = slowMotionController.Get()) {
        slowMotion->ActivateInstant(HitTimeScale);
    }
    if (CameraTrackFollower* follower = cameraFollower.Get()) {
        follower->SetLookTarget(&hitPoint);
    }

    Bullet* simulated = bullet != nullptr ? bullet->Object().GetComponent<Bullet>() : nullptr;
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    if (bullet != nullptr) {
        // The bullet flies on as far past the bone as it came. Launched at z = 0 with the bone at
        // z = 30, d is 30 and n is +Z, so it ends at z = 60.
        Track(tweens.Move(*bullet, t + n * d, settings != nullptr ? settings->OutBulletDuration : 0.0f));
    }
    if (simulated != nullptr) {
        simulated->DisableCollider();
    }

    PoolManager* pool = PoolManager::Instance(GetWorld());
    if (pool != nullptr && bullet != nullptr && simulated != nullptr) {
        if (const PoolEffect* flash = simulated->HitEffect.Get()) {
            const engine::Camera* mainCamera = engine::Camera::Main(GetWorld());
            // The flash is moved off the bullet towards the viewer. Without a main camera, or with
            // one sitting on the hit point, it moves back along the shot instead.
            const glm::vec3 towardsCamera =
                mainCamera != nullptr ? UnitOr(mainCamera->GetTransform().Position() - t, -n) : -n;
            pool->PopOrCreate(*flash, bullet->Position() + HitFlashTowardsCamera * towardsCamera,
                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
        }
    }
    if (BloodSpatter* spatter = blood.Get()) {
        // The last shot bursts through, so it throws as much as a head shot.
        spatter->Burst(t, n, true, _bloodColor);
    }

    KillTarget(*target, *boss, n);
    ShowXRay(*bone, n);
    ShowFinalCamera(*boss, t, n);

    // Counted in real time, so the slowdown does not stretch the wait for its own end. The X-ray
    // timer below does the same.
    Track(tweens
              .DelayedCall(SlowMotionExitDelay,
                           [this] {
                               if (SlowMotionController* slowMotion = slowMotionController.Get()) {
                                   slowMotion->Deactivate();
                               }
                           })
              .SetUpdate(engine::TweenTime::Real));
    Track(tweens.DelayedCall(XRayHideDelay, [this] { HideXRay(); }).SetUpdate(engine::TweenTime::Real));

    // Runs after everything is staged and the timers are listed, so a callback that calls Reset
    // cancels them as well.
    if (callback) {
        callback();
    }
}

// Pushes the ragdoll along the shot before the kill is reported. Without settings the push is
// zero, but the boss is still killed.
void FinalBulletController::KillTarget(engine::Rigidbody& target, IFinalBulletTarget& boss,
                                       const glm::vec3& direction) {
    boss.PushRagdoll(target, direction * (settings != nullptr ? settings->HitPower : 0.0f));
    boss.TryKill(TakeDamageInfo(&target, target.GetTransform().Position(), direction, 1.0f));
}

// The snapper gets its point before the view is switched on, so the view has its target from the
// start. The bone is crashed even when no view or camera is set.
void FinalBulletController::ShowXRay(Bone& bone, const glm::vec3& direction) {
    if (XRayView* view = xRayView.Get()) {
        if (SnapUiToWorldPoint* snapper = view->Snapper()) {
            snapper->SetPoint(&bone.TargetHitPoint());
        }
    }
    SetObjectActive(xRayView.Get(), true);
    SetObjectActive(xRayCamera.Get(), true);
    bone.Crash(direction);
}

// The first focus point is what the camera follows, the second what it looks at. Missing points
// are only warned about: each use below has its own check, and the camera is still switched on.
void FinalBulletController::ShowFinalCamera(const IFinalBulletTarget& boss, const glm::vec3& hitPoint,
                                            const glm::vec3& direction) {
    engine::VirtualCamera* camera = finalCamera.Get();
    engine::Transform* center = boss.CenterPoint();
    engine::Transform* finalLook = boss.FinalLookPoint();
    engine::Transform* followPoint =
        !finalCameraFocusPoints.empty() ? finalCameraFocusPoints[0].Get() : nullptr;
    engine::Transform* lookPoint =
        finalCameraFocusPoints.size() > 1 ? finalCameraFocusPoints[1].Get() : nullptr;
    if (camera == nullptr) {
        return;
    }
    if (center == nullptr || finalLook == nullptr || followPoint == nullptr || lookPoint == nullptr) {
        GetWorld().GetLog().Warning(
            "FinalBulletController: the final camera needs the boss's Center and FinalLook points and both "
            "focus points");
    }
    if (followPoint != nullptr && center != nullptr) {
        followPoint->SetPosition(center->Position());
    }
    // The level's track says where the camera stands, in the shot's own frame, so that it sees the struck
    // side of the boss whatever way the shot came, from a place the level's check found clear.
    if (_trackSettings != nullptr) {
        camera->followOffset = engine::LookRotation(direction, WorldUp) * _trackSettings->finalCameraOffset;
    }
    camera->follow = followPoint;
    // The eyes hold on the struck bone while the X-ray is open, so its lens sits whole in the middle of the
    // screen; then they go after the falling body until the look freezes.
    if (lookPoint != nullptr) {
        lookPoint->SetPosition(hitPoint);
        camera->lookAt = lookPoint;
    } else {
        // With no second focus point the camera looks straight at the body's look point, and
        // neither the easing nor the freeze applies.
        camera->lookAt = finalLook;
    }
    camera->Object().SetActive(true);
    _finalLook = finalLook;

    // Copies the body's look point once into the second focus point, so the view stops moving
    // while the body goes on. The flag is cleared first, or OnUpdate would keep dragging that
    // point along. References are looked up again because they may have gone during the delay.
    Track(GetWorld().Get<engine::Tweens>().DelayedCall(FinalLookFreezeDelay, [this] {
        _lookFollowsBody = false;
        engine::Transform* lookNow = _finalLook.Get();
        engine::Transform* freeze =
            finalCameraFocusPoints.size() > 1 ? finalCameraFocusPoints[1].Get() : nullptr;
        engine::VirtualCamera* cameraNow = finalCamera.Get();
        if (lookNow == nullptr || freeze == nullptr || cameraNow == nullptr) {
            return;
        }
        freeze->SetPosition(lookNow->Position());
        cameraNow->lookAt = freeze;
    }));
}

void FinalBulletController::FollowTheFallWithTheEyes() {
    engine::Transform* look = finalCameraFocusPoints.size() > 1 ? finalCameraFocusPoints[1].Get() : nullptr;
    const engine::Transform* body = _finalLook.Get();
    // Switches itself off when either end is gone, so OnUpdate stops calling it.
    if (look == nullptr || body == nullptr) {
        _lookFollowsBody = false;
        return;
    }
    // The exponential makes the easing independent of frame rate. With a rate of 4, for example,
    // one frame of 0.1 s covers 33% of the gap, and two frames of 0.05 s cover 18% each of what is
    // left, again 33% together.
    const float share = 1.0f - std::exp(-FinalLookFollowRate * GetWorld().GetTime().DeltaTime());
    look->SetPosition(look->Position() + (body->Position() - look->Position()) * share);
}

void FinalBulletController::HideXRay() {
    XRayView* view = xRayView.Get();
    // The view may call back after its closing animation, when this component may be gone, so the
    // callback holds a checked reference instead of a raw pointer.
    const engine::Ref<FinalBulletController> self(this);
    auto close = [self] {
        if (FinalBulletController* controller = self.Get()) {
            controller->CloseXRay();
        }
    };
    // A view that is not showing has nothing to animate, so the closing step runs directly.
    if (view == nullptr || !view->Object().ActiveInHierarchy()) {
        close();
        return;
    }
    view->Hide(close);
}

void FinalBulletController::CloseXRay() {
    // Read before the objects are switched off. If a skip has already closed the X-ray, the later
    // timer finds it closed and does not restart the eye movement, which may be frozen by then.
    // The playing check below does the same for a close that arrives after Reset.
    const bool wasOpen = (xRayView && xRayView->Object().ActiveInHierarchy()) ||
                         (xRayCamera && xRayCamera->Object().ActiveInHierarchy());
    SetObjectActive(xRayCamera.Get(), false);
    SetObjectActive(xRayView.Get(), false);
    if (wasOpen && _playing) {
        _lookFollowsBody = true;
    }
}

// Works once per shot. During the flight it forces the hit first, so the kill and the callback
// still happen; after the hit it only ends the slow motion and the X-ray.
void FinalBulletController::SkipToFall() {
    if (!_playing || _skipped) {
        return;
    }
    _skipped = true;
    if (_flight.IsActive()) {
        // Completing the flight runs the hit now, with everything it stages.
        _growth.Complete();
        _flight.Complete();
    }
    // Has to follow the flight's completion, because Hit turns the slow motion on and opens the
    // X-ray that is closed below.
    if (SlowMotionController* slowMotion = slowMotionController.Get()) {
        slowMotion->Reset();
    }
    CloseXRay();
}

// A press counts from launch until the first skip. The eye movement runs after that check, so it
// starts in the same frame in which a skip closes the X-ray.
void FinalBulletController::OnUpdate() {
    if (_playing && !_skipped && GetWorld().Get<engine::Input>().PointerWentDown()) {
        SkipToFall();
    }
    if (_lookFollowsBody) {
        FollowTheFallWithTheEyes();
    }
}

// The fallback when the replay can't be staged. The direction runs from the bullet to the target,
// or along the bullet's forward axis when there is no target or both are in one place. The
// callback runs even without a boss, so the caller's flow goes on.
void FinalBulletController::KillPlainly(engine::Transform& bullet, engine::Rigidbody* target,
                                        IFinalBulletTarget* boss, const std::function<void()>& onHit) {
    Bullet* simulated = bullet.Object().GetComponent<Bullet>();
    glm::vec3 direction = bullet.Forward();
    if (target != nullptr) {
        direction = UnitOr(target->GetTransform().Position() - bullet.Position(), direction);
    }
    if (boss != nullptr) {
        boss->TryKill(
            TakeDamageInfo(target, target != nullptr ? target->GetTransform().Position() : bullet.Position(),
                           direction, 1.0f));
    }
    // No replay carries this bullet: it must neither fly on nor strike anything else.
    if (simulated != nullptr) {
        simulated->Deactivate();
        simulated->Push();
    }
    if (onHit) {
        onHit();
    }
}

// Tweens are cancelled first, so no timer fires into the cleared state. Clearing the hit info also
// drops a callback that has not run yet, without calling it. The track goes back to the spare slot
// for the next shot.
void FinalBulletController::Reset() {
    KillPendingTweens();
    _hitInfo = {};
    _playing = false;
    _skipped = false;
    _lookFollowsBody = false;
    _finalLook = nullptr;
    if (SlowMotionController* slowMotion = slowMotionController.Get()) {
        slowMotion->Reset();
    }
    SetObjectActive(finalCamera.Get(), false);
    if (CameraTrackFollower* follower = cameraFollower.Get()) {
        follower->Reset();
        follower->Object().SetActive(false);
    }
    // A shot cut short before its window closed leaves nothing on screen.
    SetObjectActive(xRayCamera.Get(), false);
    SetObjectActive(xRayView.Get(), false);
    RetireTrack(_trackConfigurator.Get());
    _trackConfigurator = nullptr;
}

void FinalBulletController::OnDestroy() {
    // The tween callbacks capture this component by raw pointer, so none may outlive it.
    KillPendingTweens();
}

}  // namespace game
