/*
 * Sends its object from point to point in random order. Each hop creates a paused move and a turn;
 * the end of the turn starts the move, and the routine waits for the move before picking the next
 * point. Disabling the component ends both the tweens and the routine.
 */
#include "game/units/MoveBetweenPoints.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void MoveBetweenPoints::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, autoStart);
    LONGSHOT_FIELD(fields, moveSpeed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, rotationSpeed, {0.0, 1e6});
    LONGSHOT_FIELD(fields, ease);
    LONGSHOT_FIELD(fields, pointsArray);
}

void MoveBetweenPoints::OnCreate() {
    if (autoStart) {
        Activate();
    }
}

void MoveBetweenPoints::OnDisable() {
    Deactivate();
}

void MoveBetweenPoints::Activate() {
    Deactivate();
    // No previous point, so the first pick may be any of them.
    _pointIndex = -1;
    _hopCount = 0;
    _routine = StartRoutine(Hop());
}

void MoveBetweenPoints::Deactivate() {
    KillTweens();
    StopRoutine(_routine);
    _routine = {};
}

void MoveBetweenPoints::KillTweens() {
    // During the turn the two handles are different tweens, so both need killing; during the move
    // they are the same one.
    _currentTween.Kill();
    _moveTween.Kill();
}

int MoveBetweenPoints::PickIndex(int count, int previous) {
    // Also covers a previous index that no longer fits because the array shrank.
    if (previous < 0 || previous >= count) {
        return count > 0 ? GetWorld().GetRandom().Range(0, count) : -1;
    }
    // A lone point is visited once; the -1 then ends the routine.
    if (count < 2) {
        return -1;
    }
    // Uniform over the others: pick among count - 1 and step over the previous one.
    const int index = GetWorld().GetRandom().Range(0, count - 1);
    // With 4 points and 1 as the previous, the draw is 0 to 2: 0 stays, 1 becomes 2 and 2 becomes
    // 3.
    return index >= previous ? index + 1 : index;
}

engine::Routine MoveBetweenPoints::Hop() {
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    engine::Transform& transform = GetTransform();
    while (true) {
        const PointsArray* points = pointsArray.Get();
        const int index = PickIndex(points != nullptr ? points->Count() : 0, _pointIndex);
        if (index < 0) {
            co_return;
        }
        _pointIndex = index;
        ++_hopCount;
        const engine::Transform* point = (*points)[index];
        if (point == nullptr) {
            // Its object is gone: try another next frame.
            co_await engine::NextFrame{};
            continue;
        }
        const glm::vec3 target = point->Position();

        _moveTween = tweens.Move(transform, target, moveSpeed).SetSpeedBased().SetEase(ease).SetLink(*this);
        // Held until the turn completes, yet created first so the routine has a move to wait on.
        _moveTween.Pause();

        // Face the point about the vertical axis only; straight above or below there is no way to face.
        glm::vec3 euler = transform.EulerAngles();
        const glm::vec3 offset = target - transform.Position();
        if (offset.x != 0.0f || offset.z != 0.0f) {
            // Yaw is measured from +Z towards +X: an offset along +Z gives 0 degrees, along +X 90.
            euler.y = glm::degrees(std::atan2(offset.x, offset.z));
        }
        _currentTween = tweens.Rotate(transform, euler, rotationSpeed)
                            .SetSpeedBased()
                            .SetEase(ease)
                            .SetLink(*this)
                            .OnComplete([this] {
                                _moveTween.Play();
                                _currentTween = _moveTween;
                            });
        co_await _moveTween;
    }
}

}  // namespace game
