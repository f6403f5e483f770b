/*
 * Repairs stored sensitivities that fall outside the allowed range and supplies the steps a
 * settings button cycles through, which run from MinSensitivity to MaxSensitivity.
 */
#include "game/services/PlayerSettingsData.h"

#include <cmath>

#include "engine/core/Log.h"

namespace game {
namespace {

bool InRange(float value) {
    return std::isfinite(value) && value >= PlayerSettingsData::MinSensitivity &&
           value <= PlayerSettingsData::MaxSensitivity;
}

}  // namespace

PlayerSettingsData PlayerSettingsData::Checked(engine::Log& log) const {
    const PlayerSettingsData defaults;
    PlayerSettingsData checked = *this;
    // Each tuple points into the copy, so a fallback lands there and this record stays unchanged.
    for (auto [value, fallback, name] :
         {std::tuple{&checked.aimSensitivity, defaults.aimSensitivity, "aimSensitivity"},
          std::tuple{&checked.scopeSensitivity, defaults.scopeSensitivity, "scopeSensitivity"}}) {
        if (!InRange(*value)) {
            log.Warning("Stored setting {} = {} is outside {}..{}; using {}", name, *value, MinSensitivity,
                        MaxSensitivity, fallback);
            *value = fallback;
        }
    }
    return checked;
}

const std::vector<float>& PlayerSettingsData::SensitivitySteps() {
    static const std::vector<float> steps{0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f};
    return steps;
}

float PlayerSettingsData::NextStep(float value) {
    for (float step : SensitivitySteps()) {
        // The margin absorbs rounding: 0.9999 counts as 1.0 and moves on to 1.25.
        if (step > value + 1e-3f) {
            return step;
        }
    }
    // From the last step on it wraps round, so 2.0 leads to 0.5.
    return SensitivitySteps().front();
}

}  // namespace game
