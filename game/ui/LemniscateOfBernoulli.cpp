/*
 * Places a UI element each frame on a figure-eight computed from game time alone, so no progress
 * is stored between frames.
 */
#include "game/ui/LemniscateOfBernoulli.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace game {

void LemniscateOfBernoulli::Reflect(engine::Fields& fields) {
    LONGSHOT_FIELD(fields, finger);
    LONGSHOT_FIELD(fields, lineScaleX);
    LONGSHOT_FIELD(fields, lineScaleY);
    LONGSHOT_FIELD(fields, frequency);
}

glm::vec2 LemniscateOfBernoulli::PointAt(double time) const {
    const double t = time * frequency;
    // The divisor stays between 2 and 4. At t = 0, k is 1 and the point is (lineScaleX, 0); at a
    // quarter turn k is 0.5 and the point is the centre.
    const double k = 2.0 / (3.0 - std::cos(2.0 * t));
    return {static_cast<float>(k * std::cos(t) * lineScaleX),
            static_cast<float>(k * std::sin(2.0 * t) * 0.5 * lineScaleY)};
}

void LemniscateOfBernoulli::OnUpdate() {
    // A UI element's local position is its anchored position.
    if (engine::RectTransform* rect = finger.Get()) {
        rect->anchoredPosition = PointAt(GetWorld().GetTime().GameTime());
    }
}

}  // namespace game
