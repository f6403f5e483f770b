/*
 * Breaks a bone into pieces that fly apart from the hit point, and puts it together again.
 * OnCreate records how each piece rests, Crash shows the pieces and hands their motion to the
 * tweens, and Restore stops the tweens and returns to the recorded state. The crashed flag lets
 * one Crash through until the next Restore, which disabling calls.
 */
#include "game/shooting/Bone.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

void Bone::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, targetHitPoint);
    LONGSHOT_FIELD(fields, pieces);
    LONGSHOT_FIELD(fields, crashDistance, {0.0, 100.0});
    LONGSHOT_FIELD(fields, crashDuration, {0.0, 60.0});
    LONGSHOT_FIELD(fields, alongDirection, {0.0, 1.0});
    LONGSHOT_FIELD(fields, crashSpin, {-3600.0, 3600.0});
}

void Bone::OnCreate() {
    _rest.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (const engine::SceneObject* piece = pieces[i].Get()) {
            // Stored under the piece's own index; an unset piece leaves a default entry, so the
            // two lists stay in step.
            _rest[i] = PieceRest{piece->GetTransform().LocalPosition(), piece->GetTransform().LocalRotation(),
                                 piece->ActiveSelf()};
        }
    }
}

void Bone::OnDisable() {
    // A body going back to its pool (or away) takes its bone back in one piece.
    Restore();
}

engine::Transform& Bone::TargetHitPoint() const {
    if (engine::Transform* point = targetHitPoint.Get()) {
        return *point;
    }
    return GetTransform();
}

void Bone::Crash(const glm::vec3& direction) {
    // A second hit would start from pieces already on the move.
    if (_crashed) {
        return;
    }
    _crashed = true;
    const float length = glm::length(direction);
    // A zero direction cannot be normalised, so the bone's forward axis is used.
    const glm::vec3 along = length > 1e-6f ? direction / length : GetTransform().Forward();
    // The pieces burst out from where the bullet strikes, so those on either side of it part.
    const glm::vec3 centre = TargetHitPoint().Position();
    engine::Tweens& tweens = GetWorld().Get<engine::Tweens>();
    const std::size_t count = pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::SceneObject* piece = pieces[i].Get();
        if (piece == nullptr) {
            continue;
        }
        piece->SetActive(true);
        engine::Transform& transform = piece->GetTransform();
        glm::vec3 away = transform.Position() - centre;
        // Squared distance, so this means closer than 0.0001, where normalising would be
        // unreliable.
        if (glm::dot(away, away) < 1e-8f) {
            // A piece right at the hit point goes round it, evenly spaced with the others.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            const glm::vec3 side = glm::abs(along.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
            const glm::vec3 right = glm::normalize(glm::cross(side, along));
            const glm::vec3 up = glm::cross(along, right);
            // Of four pieces, the second gets a quarter turn and leaves along `up`.
            away = right * std::cos(angle) + up * std::sin(angle);
        }
        // Blends the two directions: `alongDirection` 1 throws straight along the bullet, 0
        // straight away from the hit point.
        const glm::vec3 throwDirection =
            glm::normalize(along * alongDirection + glm::normalize(away) * (1.0f - alongDirection));
        // Thrown in the bone's own space: the pieces stay with the falling body, and so in the X-ray window
        // that follows the hit point.
        const glm::vec3 landing = transform.Position() + throwDirection * crashDistance;
        const engine::Transform* parent = transform.Parent();
        tweens
            .LocalMove(transform, parent != nullptr ? parent->InverseTransformPoint(landing) : landing,
                       crashDuration)
            .SetEase(engine::Ease::EaseOutCubic)
            .SetUpdate(engine::TweenTime::Real);
        // Neighbours in the list tumble opposite ways about x while turning the same way about y.
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        tweens
            .LocalRotate(transform,
                         transform.LocalEulerAngles() + glm::vec3(crashSpin * sign, crashSpin, 0.0f),
                         crashDuration, engine::RotateMode::Beyond360)
            .SetEase(engine::Ease::EaseOutCubic)
            .SetUpdate(engine::TweenTime::Real);
    }
}

void Bone::Restore() {
    if (!_crashed) {
        return;
    }
    _crashed = false;
    engine::Tweens* tweens = GetWorld().Find<engine::Tweens>();
    for (std::size_t i = 0; i < pieces.size() && i < _rest.size(); ++i) {
        engine::SceneObject* piece = pieces[i].Get();
        if (piece == nullptr) {
            continue;
        }
        // Stopped before the rest pose is written, or a running tween would move the piece off it
        // again.
        if (tweens != nullptr) {
            tweens->Kill(piece->GetTransform());
        }
        piece->GetTransform().SetLocalPositionAndRotation(_rest[i].localPosition, _rest[i].localRotation);
        // Crash switched on each piece it threw; those hidden at rest go back to hidden.
        piece->SetActive(_rest[i].active);
    }
}

}  // namespace game
