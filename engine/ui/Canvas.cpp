/*
 * Enrols an enabled canvas with the world's UiSystem, takes it out again on disable, and works out
 * the factor that scales reference units to a given screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Reflect(Fields& fields) {
    LONGSHOT_FIELD(fields, referenceResolution);
    LONGSHOT_FIELD(fields, matchWidthOrHeight, {0.0, 1.0});
    LONGSHOT_FIELD(fields, sortOrder);
}

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
    // A zero or negative size has no finite logarithm, so the canvas stays unscaled.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // For reference 1080 × 1920 on a 2160 × 1920 screen the logs are 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void Canvas::OnEnable() {
    GetWorld().Get<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = GetWorld().Find<UiSystem>()) {
        ui->RemoveCanvas(*this);
    }
}

}  // namespace engine
