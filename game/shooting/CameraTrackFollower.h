#pragma once

#include "engine/camera/DollyPath.h"
#include "engine/camera/TrackedDolly.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"

namespace game {

// Rides a virtual camera along a dolly path once, from the first waypoint to the last over
// `followDuration` seconds of game time, eased by `followEase`.
class CameraTrackFollower : public engine::Component {
public:
    static constexpr const char* TypeName = "CameraTrackFollower";

    // Designer.
    float followDuration = 1.0f;
    engine::Ease followEase = engine::Ease::Linear;
    // Carries a tracked-dolly stage.
    engine::Ref<engine::VirtualCamera> camera;

    void Reflect(engine::Fields& fields) override;

    // Puts the dolly on `path` and aims the camera at `lookAt`.
    void Setup(engine::DollyPath* path, engine::Transform* lookAt);
    void Activate();
    void SetLookTarget(engine::Transform* target);
    void Reset();

    bool IsActive() const { return _isActive; }
    float Progress() const { return _time; }
    // The camera's dolly stage, or nothing when the camera does not stand on one.
    engine::TrackedDolly* Dolly() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void SetPathPosition(float position);

    bool _isActive = false;
    float _time = 0.0f;
};

}  // namespace game
