#pragma once

#include <functional>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleValues.h"
#include "engine/tween/Tween.h"
#include "game/foundation/PoolEffect.h"
#include "game/shooting/BloodSpatter.h"
#include "game/shooting/CameraTrackFollower.h"
#include "game/shooting/FinalBulletHitInfo.h"
#include "game/shooting/FinalBulletSettings.h"
#include "game/shooting/FinalBulletTrackConfigurator.h"
#include "game/shooting/FinalBulletTrackSettings.h"
#include "game/shooting/IFinalBulletCamera.h"
#include "game/shooting/SlowMotionController.h"
#include "game/shooting/XRayView.h"

namespace game {

class BloodSpatter;
class IFinalBulletTarget;
struct TakeDamageInfo;

// The replay of the level's last shot. The bullet is taken off the simulation and flown to a bone of the
// boss while a camera rides a dolly path behind it in slow motion, looking at the boss so that the target
// grows ahead of the bullet; at the hit the bullet bursts through, blood and a flash appear, the ragdoll is
// pushed and the boss dies, an X-ray window shows the bone shattering and a final camera frames the fall.
// A tap skips to the fall at normal speed. Everything stays as the hit left it until Reset.
class FinalBulletController : public engine::Component, public IFinalBulletCamera {
public:
    static constexpr const char* TypeName = "FinalBulletController";
    // Time scale from the hit until the exit from slow motion.
    static constexpr float HitTimeScale = 0.05f;
    // Game seconds after the hit before the final camera stops following the falling body with its eyes.
    static constexpr float FinalLookFreezeDelay = 1.85f;
    // Real seconds after the hit before slow motion ends, and before the X-ray window closes.
    static constexpr float SlowMotionExitDelay = 1.25f;
    static constexpr float XRayHideDelay = 1.33f;
    // How far towards the main camera the bullet's own hit flash is put, so the body does not hide it.
    static constexpr float HitFlashTowardsCamera = 2.0f;
    // Share of the gap to the falling body the final camera's eyes close per second once the X-ray is
    // gone (they held still on the struck bone while the window was open).
    static constexpr float FinalLookFollowRate = 4.0f;

    // Designer.
    FinalBulletSettings* settings = nullptr;
    engine::Ref<SlowMotionController> slowMotionController;
    engine::Ref<FinalBulletTrackConfigurator> bulletTrackConfiguratorTemplate;
    engine::Ref<engine::VirtualCamera> finalCamera;
    engine::Ref<CameraTrackFollower> cameraFollower;
    // Throws the boss's blood at the hit.
    engine::Ref<BloodSpatter> blood;
    // 0: the point the final camera follows; 1: the point it looks at once the body has fallen.
    std::vector<engine::Ref<engine::Transform>> finalCameraFocusPoints;
    engine::Ref<engine::Camera> xRayCamera;
    engine::Ref<XRayView> xRayView;

    void Reflect(engine::Fields& fields) override;

    // The level's waypoint settings and its boss's blood colour; at every level load.
    void Setup(const FinalBulletTrackSettings* trackSettings, const engine::MinMaxGradient& bloodColor);

    // IFinalBulletCamera.
    void Activate(engine::Transform& bullet, engine::Rigidbody* target, std::function<void()> onHit) override;
    void Reset() override;

    // The path object of the current shot, while it exists.
    FinalBulletTrackConfigurator* TrackConfigurator() const { return _trackConfigurator.Get(); }
    const FinalBulletTrackSettings* TrackSettings() const { return _trackSettings; }
    const engine::MinMaxGradient& BloodColor() const { return _bloodColor; }
    // From Activate until the flight to the hit point ends.
    bool IsFlying() const { return _flight.IsActive(); }
    // From Activate until Reset: the replay owns the screen.
    bool IsPlaying() const { return _playing; }
    // Straight to the fall: the flight ends at the hit, the X-ray closes and time runs at normal speed.
    // A tap while the replay plays does the same.
    void SkipToFall();
    // The player skipped this shot's replay.
    bool Skipped() const override { return _skipped; }
    // Reduced motion: every replay goes straight from the shot to the fall, as if skipped at once.
    void SetReducedMotion(bool value) { _reducedMotion = value; }
    bool ReducedMotion() const { return _reducedMotion; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // The spare track made active, or a new copy of the template; nullptr without a template.
    FinalBulletTrackConfigurator* TakeTrack();
    // Hides the track and keeps it for the next shot.
    void RetireTrack(FinalBulletTrackConfigurator* track);
    void Hit();
    void KillTarget(engine::Rigidbody& target, IFinalBulletTarget& boss, const glm::vec3& direction);
    void ShowXRay(Bone& bone, const glm::vec3& direction);
    void ShowFinalCamera(const IFinalBulletTarget& boss, const glm::vec3& hitPoint,
                         const glm::vec3& direction);
    void HideXRay();
    void CloseXRay();
    void FollowTheFallWithTheEyes();
    // The plain end of a shot that cannot be staged: the boss dies and the bullet goes back.
    void KillPlainly(engine::Transform& bullet, engine::Rigidbody* target, IFinalBulletTarget* boss,
                     const std::function<void()>& onHit);
    void KillPendingTweens();
    engine::Tween Track(engine::Tween tween);

    engine::MinMaxGradient _bloodColor;
    engine::Ref<FinalBulletTrackConfigurator> _trackConfigurator;
    // The track between shots, inactive: one copy of the template serves every shot.
    engine::Ref<FinalBulletTrackConfigurator> _spareTrack;
    const FinalBulletTrackSettings* _trackSettings = nullptr;
    FinalBulletHitInfo _hitInfo;
    engine::Tween _flight;
    engine::Tween _growth;
    bool _playing = false;
    bool _skipped = false;
    bool _reducedMotion = false;
    // Once the X-ray is gone, until the look freezes: the final camera's eyes go after the falling body.
    bool _lookFollowsBody = false;
    engine::Ref<engine::Transform> _finalLook;
    // Every tween and delayed call of the current shot, so Reset can stop a shot that is still playing.
    std::vector<engine::Tween> _pending;
};

}  // namespace game
