/*
 * Builds a tween sequence that moves the world's time scale from its present value to the target,
 * and the physics step along with it if asked. The caller gets the sequence and must keep it to be
 * able to stop it.
 */
#include "game/shooting/SlowMotionAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void SlowMotionAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, targetValue, {0.0, 100.0});
    LONGSHOT_FIELD(fields, duration, {0.0, 1e4});
    LONGSHOT_FIELD(fields, ease);
    LONGSHOT_FIELD(fields, useFixedDeltaTime);
}

engine::Sequence SlowMotionAnimation::Play(engine::World& world) const {
    engine::Tweens& tweens = world.Get<engine::Tweens>();
    // The tweens hold this pointer, so the sequence must not outlive the world.
    engine::Time* time = &world.GetTime();
    // Real time: a time scale near 0 would otherwise stall the very tween that changes it.
    engine::Sequence sequence = tweens.MakeSequence();
    sequence.SetUpdate(engine::TweenTime::Real);
    sequence.Append(tweens
                        .FloatTo([time] { return time->TimeScale(); },
                                 [time](float value) { time->SetTimeScale(value); }, targetValue, duration)
                        .SetEase(ease)
                        .SetUpdate(engine::TweenTime::Real));
    // Joined, not appended, so both changes run at once. The tween works on a factor of the normal
    // step: a target of 0.2 ends at 0.004 s.
    if (useFixedDeltaTime) {
        sequence.Join(
            tweens
                .FloatTo([time] { return time->FixedDeltaTime() / DefaultFixedDeltaTime; },
                         [time](float factor) { time->SetFixedDeltaTime(factor * DefaultFixedDeltaTime); },
                         targetValue, duration)
                .SetEase(ease)
                .SetUpdate(engine::TweenTime::Real));
    }
    return sequence;
}

}  // namespace game
