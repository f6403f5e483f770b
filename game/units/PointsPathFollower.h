#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/units/PointsArray.h"

namespace game {

// Walks its object through the points of a points array in order, at every physics step, turning to
// face each point on the way; calls back after the last one. The object's kinematic body follows its
// transform, so the walk moves the transform. A point whose object is gone counts as reached.
class PointsPathFollower : public engine::Component {
public:
    static constexpr const char* TypeName = "PointsPathFollower";
    // Degrees per second the walker turns towards the next point.
    static constexpr float TurnSpeed = 360.0f;

    // Designer.
    bool autoActivate = false;
    float speed = 1.0f;  // units per second
    engine::Ref<PointsArray> pointsArray;

    void Reflect(engine::Fields& fields) override;

    // Starts over from point 0; `callback` runs when the last point is reached.
    void Activate(std::function<void()> callback = nullptr);
    void Deactivate();
    void LoadPoints(PointsArray* points) { pointsArray.Reset(points); }
    // A points array with at least one point.
    bool HasPoints() const;
    // Seconds from here to point 0 at `speed`; 0 without points, infinite when standing still.
    float TimeToStartPoint() const;

    bool IsActive() const { return _isActive; }
    bool IsFinished() const { return _isFinished; }
    int PointIndex() const { return _pointIndex; }

protected:
    void OnEnable() override;
    void OnFixedUpdate() override;

private:
    void Finish();

    int _pointIndex = 0;
    bool _isActive = false;
    bool _isFinished = false;
    std::function<void()> _callback;
};

}  // namespace game
