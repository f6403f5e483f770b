/*
 * Plays the looping tap and drag gestures of the tutorial hand. Activate stops any earlier run and
 * builds an endless tween sequence, which drives scale, tilt and, for the drag, alpha and
 * progress. The position is not tweened directly: while the sequence is active, OnLateUpdate
 * writes it again from the click point or the two drag ends, so the hand follows them when they
 * move. Deactivate kills the sequence, which also ends that placing.
 */
#include "game/ui/TutorialHandAnimations.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/ui/UiScreenPosition.h"

namespace game {
namespace {

void ResetPose(engine::Transform& transform, float scale) {
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(scale));
}

}  // namespace

void TutorialHandClickAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, hand);
    LONGSHOT_FIELD(fields, clickPoint);
}

void TutorialHandClickAnimation::Activate() {
    StartClicking();
}

void TutorialHandClickAnimation::StartClicking() {
    // Stops the old loop first, so two sequences never drive the same hand; with no hand set,
    // nothing is left playing.
    Deactivate();
    engine::RectTransform* rect = hand.Get();
    if (rect == nullptr) {
        return;
    }
    engine::Transform& transform = rect->GetTransform();
    PlaceOnClickPoint();
    // Stopping a tap does not reset the pose, so the hand may still be half pressed from the last
    // run.
    ResetPose(transform, 1.0f);
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    _animation = tweens.MakeSequence();
    // One loop lasts 0.7 s: 0.25 pressing, 0.25 releasing and 0.2 waiting. The release brings back
    // the scale only; no tween in the loop undoes the tilt.
    _animation.Append(tweens.Scale(transform, PressScale, PressSeconds).SetEase(engine::Ease::Linear))
        .Join(tweens.LocalRotate(transform, {0.0f, 0.0f, PressTiltDegrees}, PressSeconds)
                  .SetEase(engine::Ease::Linear))
        .Append(tweens.Scale(transform, 1.0f, PressSeconds).SetEase(engine::Ease::Linear))
        .AppendInterval(PauseSeconds)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetLink(*this);
}

void TutorialHandClickAnimation::Deactivate() {
    _animation.Kill();
}

void TutorialHandClickAnimation::PlaceOnClickPoint() {
    const SnapPoint* point = clickPoint.Get();
    engine::RectTransform* rect = hand.Get();
    if (point != nullptr && rect != nullptr) {
        // Only x and y are used, taken as screen pixels.
        UiScreenPosition::Set(*rect, glm::vec2(point->Position()));
    }
}

void TutorialHandClickAnimation::OnLateUpdate() {
    if (IsPlaying()) {
        PlaceOnClickPoint();
    }
}

void TutorialHandWithButtonClickAnimation::Reflect(engine::Fields& fields) {
    TutorialHandClickAnimation::Reflect(fields);
    LONGSHOT_FIELD(fields, button);
}

void TutorialHandWithButtonClickAnimation::Activate() {
    if (!clickPoint) {
        // An earlier loop is stopped before the hand is hidden, so it does not go on running
        // unseen.
        Deactivate();
        if (engine::RectTransform* rect = hand.Get()) {
            rect->Object().SetActive(false);
        }
        return;
    }
    StartClicking();
}

void TutorialHandDragAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, hand);
    LONGSHOT_FIELD(fields, handImage);
    LONGSHOT_FIELD(fields, from);
    LONGSHOT_FIELD(fields, to);
    LONGSHOT_FIELD(fields, camera);
}

// A missing camera or end leaves the last read value in place, so the drag goes on with the
// positions it had.
void TutorialHandDragAnimation::ReadEnds() {
    const engine::Camera* view = camera ? camera.Get() : engine::Camera::Main(GetWorld());
    if (view == nullptr) {
        return;
    }
    if (const engine::Transform* start = from.Get()) {
        _fromPosition = glm::vec2(view->WorldToScreenPoint(start->Position()));
    }
    if (const engine::Transform* end = to.Get()) {
        _toPosition = glm::vec2(view->WorldToScreenPoint(end->Position()));
    }
}

void TutorialHandDragAnimation::SetAlpha(float alpha) {
    // Stored even when there is no image, because the fade tweens read their current value from
    // _alpha.
    _alpha = alpha;
    engine::Image* image = handImage.Get();
    if (image == nullptr) {
        return;
    }
    std::vector<engine::Graphic*> graphics;
    image->Object().GetComponentsInChildren(graphics, true);
    for (engine::Graphic* graphic : graphics) {
        engine::Color color = graphic->color;
        color.a = alpha;
        graphic->SetColor(color);
    }
}

void TutorialHandDragAnimation::PlaceAlongDrag() {
    if (engine::RectTransform* rect = hand.Get()) {
        // With ends (100, 200) and (500, 400), a progress of 0.25 puts the hand at (200, 250).
        UiScreenPosition::Set(*rect, glm::mix(_fromPosition, _toPosition, _progress));
    }
}

void TutorialHandDragAnimation::Activate() {
    Deactivate();
    engine::RectTransform* rect = hand.Get();
    if (rect == nullptr) {
        return;
    }
    engine::Transform& transform = rect->GetTransform();
    // The ends are read before the sequence is built, since its first callback places the hand at
    // _fromPosition.
    ReadEnds();
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    const auto alpha = [this](float target, float seconds, engine::Tweens& all) {
        return all
            .FloatTo([this] { return _alpha; }, [this](float value) { SetAlpha(value); }, target, seconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(*this);
    };
    using Press = TutorialHandClickAnimation;
    // One loop lasts 2.05 s: show 0.2, pause 0.2, press 0.25, move 0.75, release 0.25, pause 0.2,
    // hide 0.2. The move tween only changes _progress; OnLateUpdate turns it into a position. The
    // fade ends at HiddenAlpha, not at zero, and the callback at time 0 sets the alpha to zero for
    // the next loop.
    _animation = tweens.MakeSequence();
    // Every loop starts from the same pose at the start of the drag.
    _animation
        .InsertCallback(0.0f,
                        [this, &transform] {
                            ResetPose(transform, 0.0f);
                            _progress = 0.0f;
                            SetAlpha(0.0f);
                            PlaceAlongDrag();
                        })
        .Append(tweens.Scale(transform, 1.0f, ShowSeconds).SetEase(engine::Ease::Linear))
        .Join(alpha(1.0f, ShowSeconds, tweens))
        .AppendInterval(Press::PauseSeconds)
        .Append(tweens.Scale(transform, Press::PressScale, Press::PressSeconds).SetEase(engine::Ease::Linear))
        .Join(tweens.LocalRotate(transform, {0.0f, 0.0f, Press::PressTiltDegrees}, Press::PressSeconds)
                  .SetEase(engine::Ease::Linear))
        .Append(tweens
                    .FloatTo([this] { return _progress; }, [this](float value) { _progress = value; }, 1.0f,
                             MoveSeconds)
                    .SetEase(engine::Ease::EaseOutQuad)
                    .SetLink(*this))
        .Append(tweens.Scale(transform, 1.0f, Press::PressSeconds).SetEase(engine::Ease::Linear))
        .AppendInterval(Press::PauseSeconds)
        .Append(tweens.Scale(transform, 0.0f, ShowSeconds).SetEase(engine::Ease::Linear))
        .Join(alpha(HiddenAlpha, ShowSeconds, tweens))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetLink(*this);
}

void TutorialHandDragAnimation::Deactivate() {
    // Stopping an idle drag must not touch the hand: another hint may be playing on it, and the
    // reset below would break into its pose.
    if (!_animation.IsActive()) {
        return;
    }
    _animation.Kill();
    // The hand is shared by every hint: stopped half faded or shrunk, it would stay so for the next one.
    SetAlpha(1.0f);
    if (engine::RectTransform* rect = hand.Get()) {
        ResetPose(rect->GetTransform(), 1.0f);
    }
}

void TutorialHandDragAnimation::OnLateUpdate() {
    if (IsPlaying()) {
        // Read before placing, so the hand uses this frame's camera view and not the last one's.
        ReadEnds();
        PlaceAlongDrag();
    }
}

}  // namespace game
