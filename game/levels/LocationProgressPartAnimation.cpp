/*
 * Builds an endless pulse of colour, and optionally of size, for one bar element. Play puts the
 * element at rest before assembling the tweens, and the same step runs again when the sequence is
 * killed. The caller holds the returned sequence and stops it.
 */
#include "game/levels/LocationProgressPartAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/levels/LocationProgressPart.h"

namespace game {

void LocationProgressPartAnimation::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, targetColor);
    LONGSHOT_FIELD(fields, targetScale, {0.0, 10.0});
    LONGSHOT_FIELD(fields, duration, {0.01, 100.0});
    LONGSHOT_FIELD(fields, easing);
}

engine::Sequence LocationProgressPartAnimation::Play(LocationProgressPart& part, bool scale) const {
    engine::Tweens& tweens = part.GetWorld().Get<engine::Tweens>();
    engine::Transform& body = part.GetTransform();
    engine::Image* image = part.Image.Get();
    // Held by Ref because a kill may come after the element is destroyed; Get then yields null and
    // nothing is touched.
    const engine::Ref<LocationProgressPart> target(&part);
    auto restore = [target] {
        if (LocationProgressPart* live = target.Get()) {
            if (engine::Image* picture = live->Image.Get()) {
                picture->SetColor(live->DefaultColor());
            }
            live->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
    };
    restore();
    engine::Sequence pulse = tweens.MakeSequence();
    if (scale) {
        pulse.Append(tweens.Scale(body, targetScale, duration));
    }
    if (image != nullptr) {
        // Drives the image directly: going through the part's SetColor would overwrite the default
        // colour that restore reads.
        engine::Tween colour =
            tweens.ColorTo([image] { return image->color; },
                           [image](const engine::Color& c) { image->SetColor(c); }, targetColor, duration);
        if (scale) {
            pulse.Join(colour);
        } else {
            pulse.Append(colour);
        }
    }
    pulse.SetEase(easing).SetLoops(-1, engine::LoopType::Yoyo).SetLink(part.Object()).OnKill(restore);
    return pulse;
}

}  // namespace game
