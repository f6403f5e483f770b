#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/FloatRange.h"
#include "game/units/APath.h"

namespace game {

// Paces its object back and forth between the two ends of a path, facing its way of travel. Steps at
// every physics step while moving, and once more whenever a caller asks (a boss state adds a step per
// frame). The object's kinematic body follows its transform, so the step places the transform.
class WanderBetweenPoints : public engine::Component {
public:
    static constexpr const char* TypeName = "WanderBetweenPoints";
    // The far end is kept just inside the path: a looping path's full length is its start again.
    static constexpr float EndMargin = 0.001f;

    enum class State { None = 0, Moving = 1 };

    // Designer.
    float moveSpeed = 1.0f;  // units per second

    void Reflect(engine::Fields& fields) override;

    void LoadPath(APath* path);
    // Back to the start of the path and moving.
    void Activate();
    void Deactivate() { _state = State::None; }
    // One step; nothing without a path.
    void Move();

    State CurrentState() const { return _state; }
    APath* Path() const { return _path.Get(); }
    const FloatRange& DistancesRange() const { return _distancesRange; }
    float TargetDistance() const { return _targetDistance; }
    float DistanceTravelled() const { return _distanceTravelled; }
    int Direction() const { return _direction; }

protected:
    void OnFixedUpdate() override;

private:
    State _state = State::None;
    engine::Ref<APath> _path;
    FloatRange _distancesRange;
    float _targetDistance = 0.0f;
    float _distanceTravelled = 0.0f;
    int _direction = 1;
};

}  // namespace game
