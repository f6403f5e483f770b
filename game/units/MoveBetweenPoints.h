#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/units/PointsArray.h"

namespace game {

// Hops its object from one marked point to another picked at random, turning to face each before it
// goes. The next point always differs from the last, so with a single point it hops there once and
// stays; with no points it does nothing. Activating again while hopping starts the hopping over rather
// than running a second hopper against the first.
class MoveBetweenPoints : public engine::Component {
public:
    static constexpr const char* TypeName = "MoveBetweenPoints";

    // Designer.
    bool autoStart = false;
    float moveSpeed = 1.0f;        // units per second
    float rotationSpeed = 180.0f;  // degrees per second
    engine::Ease ease = engine::Ease::EaseInOutQuad;
    engine::Ref<PointsArray> pointsArray;

    void Reflect(engine::Fields& fields) override;

    void Activate();
    void Deactivate();
    void LoadPoints(PointsArray* points) { pointsArray.Reset(points); }

    bool IsHopping() const { return _routine.IsRunning(); }
    // The point of the current (or last) hop; -1 before the first.
    int PointIndex() const { return _pointIndex; }
    // Hops begun since the hopping was last started.
    int HopCount() const { return _hopCount; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Routine Hop();
    // A random index in [0, count) other than `previous` (-1: none); -1 when there is none to pick.
    int PickIndex(int count, int previous);
    void KillTweens();

    engine::Tween _currentTween;
    engine::Tween _moveTween;  // waits paused while the turn plays
    engine::RoutineHandle _routine;
    int _pointIndex = -1;
    int _hopCount = 0;
};

}  // namespace game
